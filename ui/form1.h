#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "model/scene_state.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/control_array.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/push_button.h"
#include "ui/toolkit/scroll_bar.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/window.h"
#include "view/inspection_memo.h"

namespace ui {

// The main window: it owns the scene state, lays out its controls and passes each event to
// the model and the view. Its methods and controls carry the names of the window's design.
class Form1 : public QObject {
public:
    // Creates the window hidden, its controls with their design settings, and the scene state
    // zeroed; binds every event.
    Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Raises the load event, then shows the window.
    void open();

    const model::SceneState& sceneState() const { return state_; }

    // The window's operations.
    void MakeRGBPalette();
    void ArrayInit();
    void MM(std::int16_t OutI, std::int16_t SndI, std::int16_t FstI);
    void ControlsDesign();
    void tune(const std::int16_t& i);
    void MakeMoveP();
    void Graphics();

    // Its event handlers.
    void Form_Load();
    void TimerForPic1Init_timer();
    void xyzreflexbtn_click();
    void linepermitchk_click();
    void xyzpolepointpermitchk_click();
    void zoomhsb_change();
    void pic1_click();
    void ExitBTN_Click();
    void RollBTN_Click(std::int16_t index);
    void Pic1_MouseMove(std::int16_t key, std::int16_t shift, float X, float Y);

private:
    void designFocusOrder();
    void designAccessibleNames();
    void designIcon();
    void bindEvents();

    model::SceneState state_;
    view::InspectionMemo inspections_;

public:
    // The window and its controls, open to the code that drives them as a user would.
    Window window;
    ControlArray<TextBox, 9> EM;
    CheckBox XYZpolepointpermitCHK;
    ControlArray<TextBox, 3> inXYZ;
    ControlArray<Label, 3> inXYZdushLBL;
    ControlArray<TextBox, 3> DushXYZ;
    PictureBox Pic1;
    ControlArray<PushButton, 4> RollBTN;
    CheckBox LinePermitCHK;
    ScrollBar ZoomHSB;
    PushButton XYZreflexBTN;
    PushButton ExitBTN;
    // Enabled, with no interval: it ticks only once the load gives it one.
    QTimer TimerForPic1Init;
};

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <cstdint>

#include "model/scene_state.h"
#include "ui/picture/picture_box.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/combo_box.h"
#include "ui/toolkit/control_array.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/push_button.h"
#include "ui/toolkit/scroll_bar.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/window.h"

namespace ui {

// The main window's controls under the names of its design, with their focus order, accessible
// names and icon, and the layout that sizes, places and captions them.
class Form1Controls {
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    // The window hidden and every control with its design settings.
    Form1Controls();
    Form1Controls(const Form1Controls&) = delete;
    Form1Controls& operator=(const Form1Controls&) = delete;

    // Sizes, places and captions the window and every control, and gives the boxes, the check
    // boxes and the zoom bar their first values; sets the cell size in the scene state.
    void ControlsDesign(model::SceneState& state);
    // The matrix and image boxes and the labels' tint as the layout leaves them: nothing
    // inspected.
    void showNothingInspected();
    // Whether the matrix and image boxes show what was last written to them, untouched since:
    // any write, typing, cursor move or selection in one of them unsets it until the writer
    // says it has written them all.
    bool displayBoxesAsWritten() const { return displayBoxesAsWritten_; }
    void displayBoxesWritten() { displayBoxesAsWritten_ = true; }

    Window& window() { return window_; }
    const Window& window() const { return window_; }
    ControlArray<TextBox, 9>& EM() { return EM_; }
    const ControlArray<TextBox, 9>& EM() const { return EM_; }
    CheckBox& XYZpolepointpermitCHK() { return XYZpolepointpermitCHK_; }
    const CheckBox& XYZpolepointpermitCHK() const { return XYZpolepointpermitCHK_; }
    ControlArray<TextBox, 3>& inXYZ() { return inXYZ_; }
    const ControlArray<TextBox, 3>& inXYZ() const { return inXYZ_; }
    ControlArray<Label, 3>& inXYZdushLBL() { return inXYZdushLBL_; }
    const ControlArray<Label, 3>& inXYZdushLBL() const { return inXYZdushLBL_; }
    ControlArray<TextBox, 3>& DushXYZ() { return DushXYZ_; }
    const ControlArray<TextBox, 3>& DushXYZ() const { return DushXYZ_; }
    PictureBox& Pic1() { return Pic1_; }
    const PictureBox& Pic1() const { return Pic1_; }
    ControlArray<PushButton, 4>& RollBTN() { return RollBTN_; }
    const ControlArray<PushButton, 4>& RollBTN() const { return RollBTN_; }
    CheckBox& LinePermitCHK() { return LinePermitCHK_; }
    const CheckBox& LinePermitCHK() const { return LinePermitCHK_; }
    ScrollBar& ZoomHSB() { return ZoomHSB_; }
    const ScrollBar& ZoomHSB() const { return ZoomHSB_; }
    PushButton& XYZreflexBTN() { return XYZreflexBTN_; }
    const PushButton& XYZreflexBTN() const { return XYZreflexBTN_; }
    PushButton& ExitBTN() { return ExitBTN_; }
    const PushButton& ExitBTN() const { return ExitBTN_; }
    ComboBox& PointGroupCMB() { return PointGroupCMB_; }
    const ComboBox& PointGroupCMB() const { return PointGroupCMB_; }
    QTimer& TimerForPic1Init() { return TimerForPic1Init_; }
    const QTimer& TimerForPic1Init() const { return TimerForPic1Init_; }

    // Whether the pole points are drawn, as the check box says.
    bool polesShown() const;

private:
    void tune(model::SceneState& state, const std::int16_t& i);
    void designFocusOrder();
    void designAccessibleNames();
    void designDisplayBoxes();

    Window window_;
    ControlArray<TextBox, 9> EM_;
    CheckBox XYZpolepointpermitCHK_;
    ControlArray<TextBox, 3> inXYZ_;
    ControlArray<Label, 3> inXYZdushLBL_;
    ControlArray<TextBox, 3> DushXYZ_;
    PictureBox Pic1_;
    ControlArray<PushButton, 4> RollBTN_;
    CheckBox LinePermitCHK_;
    ScrollBar ZoomHSB_;
    PushButton XYZreflexBTN_;
    PushButton ExitBTN_;
    // Beside the design's controls, in the free cells left of "DispPolePoint".
    ComboBox PointGroupCMB_;
    // Enabled, with no interval: it ticks only once the load gives it one.
    QTimer TimerForPic1Init_;
    bool displayBoxesAsWritten_ = false;
};

}  // namespace ui

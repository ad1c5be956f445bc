// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/groups/point_group.h"
#include "model/scene_state.h"
#include "model/sites/group_orbit.h"
#include "ui/help/help_window.h"
#include "ui/picture/picture_box.h"
#include "ui/stereogram/stereogram_group.h"
#include "ui/stereogram/stereogram_window.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/combo_box.h"
#include "ui/toolkit/control_array.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/push_button.h"
#include "ui/toolkit/scroll_bar.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/window.h"
#include "ui/window/point_tip.h"
#include "view/axes.h"
#include "view/entry_set.h"
#include "view/inspection_memo.h"
#include "view/point_readout.h"

namespace ui {

// The main window: it owns the scene state, lays out its controls and passes each event to
// the model and the view. Its methods and controls carry the names of the window's design.
class Form1 : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Form1)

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
    void Pic1_MouseMove(float X, float Y);

    // The commands around the design's controls: the picture's menu, its wheel and keys, the
    // input boxes' Return and the zoom bar's tip.
    void Pic1_ContextMenu(const QPoint& at);
    void Pic1_KeyDown(int key);
    void Pic1_Wheel(std::int16_t notches);
    void inXYZ_Enter(std::int16_t index);
    void ZoomHSB_ShowScale();
    void SavePictureMNU_Click();
    void CopyPictureMNU_Click();
    // The point group: the chooser's change redraws, as the check boxes do; the picture's menu
    // shows the other operations dimmed and puts the vector onto a special position.
    void pointgroupcmb_change();
    void ShowOthersMNU_Click();
    void putVectorOn(std::size_t position);
    const model::PointGroup& pointGroup() const { return *group_; }
    // The entries of the table the picture draws and picks: the group's and the poles.
    const view::EntrySet& drawnEntries() const { return members_; }
    // Sets the zoom bar, as a user would, to the largest value at which every circle drawn lies
    // wholly inside the picture.
    void ZoomToFitMNU_Click();
    void ShowAxesMNU_Click();
    void HelpMNU_Click();
    void AboutMNU_Click();
    // What the pointer or the keyboard inspects is told beside its point, until the pointer
    // leaves the picture, or the focus does while the pointer is elsewhere.
    void Pic1_MouseLeave();
    void Pic1_LostFocus();
    // Page Down and Page Up step the inspected entry through the 54, as pointing at each would.
    void stepInspection(int step);
    // The tip beside the inspected point, made when first asked for: most sessions start
    // without one.
    const PointTip& pointTip() const;
    bool pointTipShown() const;

    // Asks where to save the picture, starting from the name given, nothing when the user
    // cancels: a file dialog, unless something else is put in its place.
    std::function<std::optional<std::string>(const std::string& suggested)> askPicturePath;
    // The help window, none before the help is first asked for.
    const HelpWindow* helpWindow() const { return help_; }

    // Inspects the entry as pointing at its point does: the boxes, the tint, the stereogram's
    // highlight, and the tip beside `beside` (global logical pixels) and clear of `alsoClear`
    // where it can be, else beside its point in the picture.
    void inspectEntry(std::int16_t entry, const std::optional<QRect>& beside = std::nullopt,
                      const QRegion& alsoClear = {});

    // The stereogram's window, opened and closed by its check item in the picture's menu and by
    // Ctrl+T (form1_stereogram.cpp). The group it shows: the chosen one, with the table's entry
    // of each operation and that entry's colour.
    StereogramGroup stereogramGroup() const;
    // Gives an opened stereogram the group that stereogramGroup() makes now.
    void updateStereogramGroup();
    void ShowStereogramMNU_Toggle(bool shown);
    // None until the stereogram is first opened; closed, it is hidden.
    StereogramWindow* stereogramWindow() const { return stereogram_; }

private:
    void designFocusOrder();
    void designAccessibleNames();
    void designDisplayBoxes();
    void designIcon();
    void designCommands();
    void designGroupChooser();
    void fillPositionsMenu();
    void designStereogramCommand();
    void bindEvents();
    void stepZoom(int notches);
    void showInspection(std::int16_t entry);
    void showPointTip(std::int16_t entry);
    void showPointTipBeside(std::int16_t entry, const QRect& beside, const QRegion& alsoClear);
    const std::string& readoutOf(std::int16_t entry);
    // The tips' texts are out of date; each is worked out again when next shown.
    void forgetReadouts();
    void hidePointTip();
    void stereogramPointed(std::optional<int> entry, const QRect& beside, const QRegion& alsoClear);
    void noteWhatInputsReadAs();
    PointTip& ownPointTip() const;

    model::SceneState state_;
    view::InspectionMemo inspections_;
    // The group chosen, m-3m until another is, with the table's entry of each of its
    // operations, and the orbit of the input vector under it, none before the first.
    const model::PointGroup* group_;
    view::EntrySet members_ = view::kAllEntries;
    std::optional<view::OrbitUnderGroup> underGroup_;
    // The entry whose values the boxes show, none until the pointer or a key first picks one.
    std::optional<std::int16_t> inspected_;
    // How often the tips' texts have gone out of date: a new orbit, another group, the poles
    // shown or hidden, another count of points behind the eye; a tip on show is told anew
    // after each.
    std::uint64_t readoutsVersion_ = 0;
    // What the tip shows and where, so that a pointer resting on its point rewrites nothing.
    struct TipShown {
        std::int16_t entry;
        std::uint64_t readouts;
        double x;
        double y;
        bool operator==(const TipShown&) const = default;
    };
    std::optional<TipShown> tipShown_;
    // What the tip says of each entry of the current orbit, worked out when first shown.
    std::array<std::string, model::kPointCount> readouts_;
    mutable PointTip* tip_ = nullptr;
    // The axes as the view has turned them since the last "Fix".
    view::Axes axes_;
    // Made when first asked for, owned by the window.
    HelpWindow* help_ = nullptr;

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
    // Beside the design's controls, in the free cells left of "DispPolePoint".
    ComboBox PointGroupCMB;
    // Enabled, with no interval: it ticks only once the load gives it one.
    QTimer TimerForPic1Init;
    // The picture's context menu and its commands; Ctrl+S saves and F1 opens the help from
    // anywhere in the window.
    QAction SavePictureMNU;
    QAction CopyPictureMNU;
    QAction ShowOthersMNU;
    QMenu PositionsMNU;
    QAction ZoomToFitMNU;
    // Checked, the axes are drawn beneath the points.
    QAction ShowAxesMNU;
    QAction HelpMNU;
    QAction AboutMNU;
    QAction ShowStereogramMNU;
    QMenu PictureMNU;

private:
    // Where the last picture was saved, for the next save to start from.
    std::string lastPicturePath_;
    // A window of the main window's, made when first opened.
    StereogramWindow* stereogram_ = nullptr;
};

}  // namespace ui

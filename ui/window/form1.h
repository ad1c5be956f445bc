// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "model/groups/point_group.h"
#include "model/scene_state.h"
#include "ui/stereogram/stereogram_group.h"
#include "ui/stereogram/stereogram_window.h"
#include "ui/window/element_display.h"
#include "ui/window/entry_inspection.h"
#include "ui/window/form1_controls.h"
#include "ui/window/group_choice.h"
#include "ui/window/inspection_tip.h"
#include "ui/window/operation_play.h"
#include "ui/window/picture_commands.h"
#include "ui/window/stereogram_link.h"
#include "view/axes.h"
#include "view/entry_set.h"
#include "view/rotation.h"

namespace ui {

// The main window: it owns the scene state and its controls, and passes each event to the
// model and the view. Its handlers carry the names of the window's design; beside them, each
// job of its own is an object's: the inspection and its tip, the group choice, the stereogram,
// the picture's commands, its symmetry elements and the operation played.
class Form1 : public QObject, public Form1Controls {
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
    // A drag on the picture turns it as the roll buttons do, by its own angles; no tip shows
    // while it lasts.
    void Pic1_Drag(double acrossDegrees, double downDegrees);

    // The events around the design's controls: the picture's menu, its wheel and keys, the input
    // boxes' Return, the zoom bar's tip, the chooser and the menu's check items.
    void Pic1_ContextMenu(const QPoint& at);
    void Pic1_KeyDown(int key);
    void Pic1_Wheel(std::int16_t notches);
    void inXYZ_Enter(std::int16_t index);
    void ZoomHSB_ShowScale();
    void pointgroupcmb_change();
    void ShowOthersMNU_Click();
    void ShowAxesMNU_Click();
    void ShowStereogramMNU_Toggle(bool shown);
    // What the pointer or the keyboard inspects is told beside its point, until the pointer
    // leaves the picture, or the focus does while the pointer is elsewhere.
    void Pic1_MouseLeave();
    void Pic1_LostFocus();

    // The point group chosen and the entries of the table the picture draws and picks: the
    // group's and the poles.
    const model::PointGroup& pointGroup() const { return groups_.group(); }
    const view::EntrySet& drawnEntries() const { return groups_.members(); }
    // The group as the stereogram shows it.
    StereogramGroup stereogramGroup() const { return groups_.stereogramGroup(state_); }
    // The axes as the view has turned them, which turn whatever else stands in the scene.
    const view::Axes& turnedAxes() const { return axes_; }

    // The objects that do the window's jobs, and the menu items the code drives as a user would.
    const PointTip& pointTip() const { return tip_.tip(); }
    bool pointTipShown() const { return tip_.isShown(); }
    PictureCommands& pictureCommands() { return commands_; }
    EntryInspection& inspection() { return inspection_; }
    ElementDisplay& elementDisplay() { return elements_; }
    OperationPlay& operationPlay() { return play_; }
    const HelpWindow* helpWindow() const { return commands_.helpWindow(); }
    StereogramWindow* stereogramWindow() const { return stereogram_.window(); }
    QMenu& PictureMNU() { return commands_.menu(); }
    QAction& SavePictureMNU() { return commands_.saveItem(); }
    QAction& ZoomToFitMNU() { return commands_.zoomToFitItem(); }
    QAction& ShowAxesMNU() { return commands_.axesItem(); }
    QAction& ShowElementsMNU() { return elements_.showItem(); }
    QAction& PlayMNU() { return play_.playItem(); }
    QAction& HelpMNU() { return commands_.helpItem(); }
    QAction& AboutMNU() { return commands_.aboutItem(); }
    QAction& ShowOthersMNU() { return groups_.othersDimmedItem(); }
    QMenu& PositionsMNU() { return groups_.positionsMenu(); }
    QAction& ShowStereogramMNU() { return stereogram_.showItem(); }

private:
    void bindEvents();
    void stepZoom(int notches);
    void turnScene(std::initializer_list<view::ViewTurn> turns);
    void stereogramPointed(std::optional<int> entry, const QRect& beside, const QRegion& element);
    void putVectorOn(const model::Vec3& point);
    void inspectionFollowed(std::optional<std::int16_t> was, std::int16_t now);
    void noteWhatInputsReadAs();

    model::SceneState state_;
    // The axes as the view has turned them since the last "Fix".
    view::Axes axes_;
    GroupChoice groups_;
    InspectionTip tip_;
    StereogramLink stereogram_;
    EntryInspection inspection_;
    PictureCommands commands_;
    ElementDisplay elements_;
    OperationPlay play_;
};

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/form1.h"

#include "model/groups/point_group_catalogue.h"
#include "model/lenient_number.h"
#include "model/number_text.h"
#include "model/orbit.h"
#include "model/scene_load.h"
#include "view/behind_the_eye.h"
#include "view/inspection.h"
#include "view/picture.h"
#include "view/point_readout.h"
#include "view/rotation.h"

namespace ui {
namespace {

// The first picture waits for one tick of this interval, after the window is on screen.
constexpr int kFirstPictureDelayMs = 1;

}  // namespace

Form1::Form1()
    : group_(&model::fullCubeGroup()),
      EM(window, "EM"),
      XYZpolepointpermitCHK(window, "XYZpolepointpermitCHK"),
      inXYZ(window, "inXYZ"),
      inXYZdushLBL(window, "inXYZdushLBL"),
      DushXYZ(window, "DushXYZ"),
      Pic1(window, "Pic1"),
      RollBTN(window, "RollBTN"),
      LinePermitCHK(window, "LinePermitCHK"),
      ZoomHSB(window, "ZoomHSB"),
      XYZreflexBTN(window, "XYZreflexBTN"),
      ExitBTN(window, "ExitBTN"),
      PointGroupCMB(window, "PointGroupCMB"),
      PositionsMNU(window.widget()),
      PictureMNU(window.widget()) {
    designFocusOrder();
    designAccessibleNames();
    designDisplayBoxes();
    designIcon();
    designCommands();
    designStereogramCommand();
    bindEvents();
}

void Form1::bindEvents() {
    connect(&TimerForPic1Init, &QTimer::timeout, this, &Form1::TimerForPic1Init_timer);
    connect(XYZreflexBTN.widget(), PushButton::click, this, &Form1::xyzreflexbtn_click);
    connect(LinePermitCHK.widget(), CheckBox::click, this, &Form1::linepermitchk_click);
    connect(XYZpolepointpermitCHK.widget(), CheckBox::click, this,
            &Form1::xyzpolepointpermitchk_click);
    connect(ZoomHSB.widget(), ScrollBar::change, this, &Form1::zoomhsb_change);
    connect(Pic1.widget(), PictureBox::click, this, &Form1::pic1_click);
    connect(ExitBTN.widget(), PushButton::click, this, &Form1::ExitBTN_Click);
    RollBTN.connect(PushButton::click, this, &Form1::RollBTN_Click);
    connect(Pic1.widget(), PictureBox::mouseMove, this, &Form1::Pic1_MouseMove);
    connect(Pic1.widget(), PictureBox::contextMenu, this, &Form1::Pic1_ContextMenu);
    connect(Pic1.widget(), PictureBox::keyDown, this, &Form1::Pic1_KeyDown);
    connect(Pic1.widget(), PictureBox::wheel, this, &Form1::Pic1_Wheel);
    inXYZ.connect(TextBox::enterPressed, this, &Form1::inXYZ_Enter);
    connect(ZoomHSB.widget(), ScrollBar::change, this, &Form1::ZoomHSB_ShowScale);
    connect(&SavePictureMNU, &QAction::triggered, this, &Form1::SavePictureMNU_Click);
    connect(&CopyPictureMNU, &QAction::triggered, this, &Form1::CopyPictureMNU_Click);
    connect(&ZoomToFitMNU, &QAction::triggered, this, &Form1::ZoomToFitMNU_Click);
    connect(&ShowAxesMNU, &QAction::toggled, this, &Form1::ShowAxesMNU_Click);
    connect(&HelpMNU, &QAction::triggered, this, &Form1::HelpMNU_Click);
    connect(&AboutMNU, &QAction::triggered, this, &Form1::AboutMNU_Click);
    connect(Pic1.widget(), PictureBox::mouseLeave, this, &Form1::Pic1_MouseLeave);
    connect(Pic1.widget(), PictureBox::lostFocus, this, &Form1::Pic1_LostFocus);
    connect(PointGroupCMB.widget(), ComboBox::change, this, &Form1::pointgroupcmb_change);
    connect(&ShowOthersMNU, &QAction::triggered, this, &Form1::ShowOthersMNU_Click);
}

void Form1::open() {
    Form_Load();
    window.show();
}

void Form1::MakeMoveP() {
    for (std::size_t k = 0; k < inXYZ.size(); ++k) {
        state_.InVec[k] = model::readLeadingNumber(inXYZ[k].text());
    }
    model::computeOrbit(state_);
    axes_ = view::axesFor(state_.InVec);
    underGroup_ = view::orbitUnder(state_, *group_);
    forgetReadouts();
    noteWhatInputsReadAs();
    if (stereogram_ != nullptr) {
        stereogram_->setVector(state_.InVec);
    }
    // The inspected entry's image is that of the new vector.
    if (inspected_) {
        showInspection(*inspected_);
    }
}

void Form1::Graphics() {
    const view::PictureSwitches switches{ZoomHSB.value(), XYZpolepointpermitCHK.value(),
                                         LinePermitCHK.value(), members_,
                                         ShowOthersMNU.isChecked()};
    if (ShowAxesMNU.isChecked()) {
        view::drawPicture(state_, Pic1, switches, axes_);
    } else {
        view::drawPicture(state_, Pic1, switches);
    }
    // A tip on screen follows its point to where the picture now puts it.
    if (tipShown_) {
        showPointTip(tipShown_->entry);
    }
}

void Form1::Form_Load() {
    state_.InitPending = model::kFlagSet;
    // Enabled with its interval: it ticks from the event loop, so never before the load returns.
    TimerForPic1Init.start(kFirstPictureDelayMs);
    // The degree factor, the palette, the layout, then the table built from the palette.
    model::loadScene(state_, [this] {
        ControlsDesign();
        designGroupChooser();
    });
}

void Form1::TimerForPic1Init_timer() {
    if (state_.InitPending != model::kFlagSet) {
        return;
    }
    state_.InitPending = model::kFlagClear;
    TimerForPic1Init.stop();
    MakeMoveP();
    Graphics();
}

void Form1::xyzreflexbtn_click() {
    MakeMoveP();
    Graphics();
}

void Form1::linepermitchk_click() {
    Graphics();
}

// The tips of the poles say whether they are drawn.
void Form1::xyzpolepointpermitchk_click() {
    forgetReadouts();
    Graphics();
}

void Form1::zoomhsb_change() {
    Graphics();
}

void Form1::pic1_click() {
    Graphics();
}

void Form1::ExitBTN_Click() {
    if (stereogram_ != nullptr) {
        stereogram_->close();
    }
    window.unload();
}

void Form1::RollBTN_Click(std::int16_t index) {
    Pic1.clear();
    const bool poles = XYZpolepointpermitCHK.value() != CheckBox::kUnchecked;
    const int behindTheEye = view::pointsBehindTheEye(state_, members_, poles);
    view::turnView(state_, index);
    view::turnAxes(axes_, state_.DegToRad, index);
    // The tips count the points behind the eye, which a turn may change.
    if (view::pointsBehindTheEye(state_, members_, poles) != behindTheEye) {
        forgetReadouts();
    }
    Graphics();
}

// Every output is written after every move; a write that changes nothing costs next to nothing.
void Form1::Pic1_MouseMove(float X, float Y) {
    const std::optional<std::int16_t> near =
        view::pointWithinReach(state_, Pic1.outerHeight(), X, Y, members_);
    if (near) {
        inspectEntry(*near);
    } else {
        showInspection(0);
        hidePointTip();
    }
}

void Form1::Pic1_MouseLeave() {
    hidePointTip();
}

void Form1::Pic1_LostFocus() {
    if (!Pic1.widget()->underMouse()) {
        hidePointTip();
    }
}

// The steps go through the entries the picture draws, the group's and the poles; with nothing
// inspected yet, the first step forward lands on entry 0 and the first back on the last entry.
void Form1::stepInspection(int step) {
    const int count = model::kPointCount;
    int entry = inspected_.value_or(step > 0 ? -1 : 0);
    do {
        entry = ((entry + step) % count + count) % count;
    } while (!members_.test(static_cast<std::size_t>(entry)));
    showInspection(static_cast<std::int16_t>(entry));
    showPointTip(static_cast<std::int16_t>(entry));
}

void Form1::inspectEntry(std::int16_t entry, const std::optional<QRect>& beside,
                         const QRegion& alsoClear) {
    showInspection(entry);
    if (beside) {
        showPointTipBeside(entry, *beside, alsoClear);
    } else {
        showPointTip(entry);
    }
}

void Form1::showInspection(std::int16_t entry) {
    const view::Inspection& shown = inspections_.inspect(state_, entry);
    for (std::size_t j = 0; j < EM.size(); ++j) {
        EM[j].setText(shown.matrixTexts[j]);
    }
    for (std::size_t j = 0; j < DushXYZ.size(); ++j) {
        DushXYZ[j].setText(shown.imageTexts[j]);
    }
    for (std::size_t j = 0; j < inXYZdushLBL.size(); ++j) {
        inXYZdushLBL[j].setBackColour(shown.tint);
    }
    inspected_ = entry;
    if (stereogram_ != nullptr) {
        stereogram_->showInspected(entry);
    }
}

// Before the first orbit there is nothing to tell.
void Form1::showPointTip(std::int16_t entry) {
    if (!underGroup_) {
        return;
    }
    const TipShown wanted{entry, readoutsVersion_, state_.ScreenX[entry], state_.ScreenY[entry]};
    if (tipShown_ == wanted && pointTipShown()) {
        return;
    }
    const std::string& readout = readoutOf(entry);
    // Clear of all the pointer may pick the point from, not only of its circle.
    const std::optional<QRect> reach =
        Pic1.circleOnScreen(wanted.x, wanted.y, view::pickRadius(Pic1.outerHeight()));
    if (!reach) {
        hidePointTip();
        return;
    }
    // A screen reader hears what the tip shows, as the picture's description.
    const QString description = QString::fromStdString(readout);
    if (Pic1.widget()->accessibleDescription() != description) {
        Pic1.widget()->setAccessibleDescription(description);
    }
    ownPointTip().showBeside(*reach, description);
    tipShown_ = wanted;
}

// Beside a place of the caller's, such as the stereogram's image of the entry.
void Form1::showPointTipBeside(std::int16_t entry, const QRect& beside, const QRegion& alsoClear) {
    if (!underGroup_) {
        return;
    }
    ownPointTip().showBeside(beside, QString::fromStdString(readoutOf(entry)), alsoClear);
    // It stands by no point of the picture, where a new picture would move it.
    tipShown_.reset();
}

const std::string& Form1::readoutOf(std::int16_t entry) {
    std::string& readout = readouts_[entry];
    if (readout.empty()) {
        readout = view::pointReadout(state_, *underGroup_, entry,
                                     XYZpolepointpermitCHK.value() != CheckBox::kUnchecked);
    }
    return readout;
}

void Form1::forgetReadouts() {
    readouts_.fill({});
    ++readoutsVersion_;
}

void Form1::hidePointTip() {
    tipShown_.reset();
    if (pointTipShown()) {
        tip_->hide();
    }
}

bool Form1::pointTipShown() const {
    return tip_ != nullptr && tip_->isVisible();
}

const PointTip& Form1::pointTip() const {
    return ownPointTip();
}

PointTip& Form1::ownPointTip() const {
    if (tip_ == nullptr) {
        tip_ = new PointTip(Pic1.widget());
    }
    return *tip_;
}

// A box whose text is more than its number says in its tip what it was read as.
void Form1::noteWhatInputsReadAs() {
    for (std::size_t k = 0; k < inXYZ.size(); ++k) {
        inXYZ[k].setNote(model::isWholeNumberText(inXYZ[k].text())
                             ? std::string()
                             : tr("read as %1")
                                   .arg(QString::fromStdString(model::numberText(state_.InVec[k])))
                                   .toStdString());
    }
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/form1.h"

#include <cstdlib>

#include "model/lenient_number.h"
#include "model/number_text.h"
#include "model/orbit.h"
#include "model/scene_load.h"
#include "ui/window/picture_layers.h"
#include "view/behind_the_eye.h"
#include "view/picture.h"
#include "view/point_readout.h"
#include "view/rotation.h"
#include "view/zoom_scale.h"

namespace ui {
namespace {

// The first picture waits for one tick of this interval, after the window is on screen.
constexpr int kFirstPictureDelayMs = 1;
// A notch of the wheel, or a press of + or −, moves the zoom bar this far.
constexpr int kZoomNotchStep = 10;

}  // namespace

Form1::Form1()
    : groups_(PointGroupCMB(), window().widget()),
      tip_(Pic1(),
           [this](std::int16_t entry) -> std::optional<std::string> {
               // Before the first orbit there is nothing to tell.
               if (!groups_.orbit()) {
                   return std::nullopt;
               }
               return view::pointReadout(state_, *groups_.orbit(), entry, polesShown());
           }),
      stereogram_(window().widget()),
      inspection_(*this, state_, tip_, stereogram_,
                  [this](auto was, std::int16_t now) { inspectionFollowed(was, now); }),
      commands_(*this, state_),
      play_(state_, groups_, inspection_, stereogram_) {
    commands_.addSection({&elements_.showItem(), &play_.playItem()});
    commands_.addSection({&groups_.othersDimmedItem(), groups_.positionsMenu().menuAction()});
    commands_.addSection({&stereogram_.showItem()});
    bindEvents();
}

void Form1::bindEvents() {
    connect(&TimerForPic1Init(), &QTimer::timeout, this, &Form1::TimerForPic1Init_timer);
    connect(XYZreflexBTN().widget(), PushButton::click, this, &Form1::xyzreflexbtn_click);
    connect(LinePermitCHK().widget(), CheckBox::click, this, &Form1::linepermitchk_click);
    connect(XYZpolepointpermitCHK().widget(), CheckBox::click, this,
            &Form1::xyzpolepointpermitchk_click);
    connect(ZoomHSB().widget(), ScrollBar::change, this, &Form1::zoomhsb_change);
    connect(Pic1().widget(), PictureBox::click, this, &Form1::pic1_click);
    connect(ExitBTN().widget(), PushButton::click, this, &Form1::ExitBTN_Click);
    RollBTN().connect(PushButton::click, this, &Form1::RollBTN_Click);
    connect(Pic1().widget(), PictureBox::mouseMove, this, &Form1::Pic1_MouseMove);
    connect(Pic1().widget(), PictureBox::drag, this, &Form1::Pic1_Drag);
    connect(Pic1().widget(), PictureBox::contextMenu, this, &Form1::Pic1_ContextMenu);
    connect(Pic1().widget(), PictureBox::keyDown, this, &Form1::Pic1_KeyDown);
    connect(Pic1().widget(), PictureBox::wheel, this, &Form1::Pic1_Wheel);
    inXYZ().connect(TextBox::enterPressed, this, &Form1::inXYZ_Enter);
    connect(ZoomHSB().widget(), ScrollBar::change, this, &Form1::ZoomHSB_ShowScale);
    connect(Pic1().widget(), PictureBox::mouseLeave, this, &Form1::Pic1_MouseLeave);
    connect(Pic1().widget(), PictureBox::lostFocus, this, &Form1::Pic1_LostFocus);
    connect(PointGroupCMB().widget(), ComboBox::change, this, &Form1::pointgroupcmb_change);
    connect(&groups_.othersDimmedItem(), &QAction::triggered, this, &Form1::ShowOthersMNU_Click);
    connect(&groups_, &GroupChoice::vectorPutOn, this, &Form1::putVectorOn);
    connect(&commands_.axesItem(), &QAction::toggled, this, &Form1::ShowAxesMNU_Click);
    connect(&elements_.showItem(), &QAction::toggled, this, &Form1::Graphics);
    connect(&play_, &OperationPlay::pictureChanged, this, &Form1::Graphics);
    connect(&commands_.menu(), &QMenu::aboutToShow, &play_, &OperationPlay::enableItem);
    connect(&stereogram_.showItem(), &QAction::toggled, this, &Form1::ShowStereogramMNU_Toggle);
    connect(&stereogram_, &StereogramLink::entryPointed, this, &Form1::stereogramPointed);
    connect(&stereogram_, &StereogramLink::inspectionLeft, this, [this] { tip_.hide(); });
}

void Form1::open() {
    Form_Load();
    window().show();
}

void Form1::MakeMoveP() {
    play_.stop();
    for (std::size_t k = 0; k < inXYZ().size(); ++k) {
        state_.InVec[k] = model::readLeadingNumber(inXYZ()[k].text());
    }
    model::computeOrbit(state_);
    axes_ = view::axesFor(state_.InVec, *state_.OperationFamily);
    groups_.takeVector(state_);
    tip_.forgetTexts();
    noteWhatInputsReadAs();
    stereogram_.setVector(state_.InVec);
    inspection_.vectorChanged();
}

void Form1::Graphics() {
    const view::PictureSwitches switches{ZoomHSB().value(), polesShown(),
                                         LinePermitCHK().value() == CheckBox::kChecked,
                                         groups_.members(), groups_.othersDimmed()};
    view::drawPicture(state_, Pic1(), switches, pictureLayers(*this));
    tip_.followPicture(state_);
}

void Form1::ControlsDesign() {
    Form1Controls::ControlsDesign(state_);
}

void Form1::Form_Load() {
    state_.InitPending = model::kFlagSet;
    // Enabled with its interval: it ticks from the event loop, so never before the load returns.
    TimerForPic1Init().start(kFirstPictureDelayMs);
    // The degree factor, the palette, the layout, then the table built from the palette.
    model::loadScene(state_, [this] { ControlsDesign(); });
}

void Form1::TimerForPic1Init_timer() {
    if (state_.InitPending != model::kFlagSet) {
        return;
    }
    state_.InitPending = model::kFlagClear;
    TimerForPic1Init().stop();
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
    tip_.forgetTexts();
    Graphics();
}

void Form1::zoomhsb_change() {
    Graphics();
}

void Form1::pic1_click() {
    Graphics();
}

void Form1::ExitBTN_Click() {
    stereogram_.close();
    window().unload();
}

void Form1::RollBTN_Click(std::int16_t index) {
    Pic1().clear();
    turnScene({view::rollTurn(index)});
}

void Form1::Pic1_Drag(double acrossDegrees, double downDegrees) {
    tip_.hide();
    turnScene(
        {{view::TurnAxis::Vertical, acrossDegrees}, {view::TurnAxis::Horizontal, downDegrees}});
}

// The points and the axes, one turn after the other, then the picture.
void Form1::turnScene(std::initializer_list<view::ViewTurn> turns) {
    const int behindTheEye = view::pointsBehindTheEye(state_, groups_.members(), polesShown());
    play_.stop();
    for (const view::ViewTurn& turn : turns) {
        view::turnView(state_, turn);
        view::turnAxes(axes_, state_.DegToRad, turn);
    }
    // The tips count the points behind the eye, which a turn may change.
    if (view::pointsBehindTheEye(state_, groups_.members(), polesShown()) != behindTheEye) {
        tip_.forgetTexts();
    }
    Graphics();
}

void Form1::Pic1_MouseMove(float X, float Y) {
    inspection_.pointAt(X, Y, groups_.members());
}

void Form1::Pic1_ContextMenu(const QPoint& at) {
    commands_.popUp(at);
}

void Form1::Pic1_KeyDown(int key) {
    switch (key) {
        case Qt::Key_Left:
            RollBTN()[view::kRollLeft].widget()->click();
            break;
        case Qt::Key_Right:
            RollBTN()[view::kRollRight].widget()->click();
            break;
        case Qt::Key_Up:
            RollBTN()[view::kRollUp].widget()->click();
            break;
        case Qt::Key_Down:
            RollBTN()[view::kRollDown].widget()->click();
            break;
        // = shares its key with + on many keyboards.
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            stepZoom(1);
            break;
        case Qt::Key_Minus:
            stepZoom(-1);
            break;
        case Qt::Key_PageDown:
            inspection_.step(1, groups_.members());
            break;
        case Qt::Key_PageUp:
            inspection_.step(-1, groups_.members());
            break;
        case Qt::Key_P:
            play_.playInspected();
            break;
        case Qt::Key_Escape:
            if (play_.stop()) {
                Graphics();
            }
            break;
        default:
            break;
    }
}

void Form1::Pic1_Wheel(std::int16_t notches) {
    stepZoom(notches);
}

// Larger values zoom in; each notch is one change of the bar, whose change event redraws.
void Form1::stepZoom(int notches) {
    const int step = notches > 0 ? kZoomNotchStep : -kZoomNotchStep;
    for (int i = 0; i < std::abs(notches); ++i) {
        ZoomHSB().setValue(static_cast<std::int16_t>(ZoomHSB().value() + step));
    }
}

void Form1::inXYZ_Enter(std::int16_t /*index*/) {
    XYZreflexBTN().widget()->click();
}

void Form1::ZoomHSB_ShowScale() {
    ZoomHSB().setToolTip(view::zoomScaleText(ZoomHSB().value()));
}

// The chosen group goes to the picture, its tip and the stereogram: each tells of it anew.
void Form1::pointgroupcmb_change() {
    const model::PointGroup* group = groups_.shownInChooser();
    if (group == nullptr) {
        return;
    }
    play_.stop();
    // The same numbers along other axes: another table, another orbit, the turns undone.
    const bool otherAxes = group->family != state_.OperationFamily;
    if (otherAxes) {
        model::changeFamily(state_, *group->family);
        axes_ = view::axesFor(state_.InVec, *state_.OperationFamily);
    }
    groups_.choose(*group, state_);
    tip_.forgetTexts();
    if (const auto entry = tip_.entryAtPoint();
        entry && !groups_.members().test(static_cast<std::size_t>(*entry))) {
        tip_.hide();
    }
    inspection_.groupChanged(groups_.members(), otherAxes);
    // A stereogram not yet made is given its group when it opens.
    if (stereogramWindow() != nullptr) {
        stereogram_.setGroup(stereogramGroup());
    }
    Graphics();
}

void Form1::ShowOthersMNU_Click() {
    Graphics();
}

void Form1::ShowAxesMNU_Click() {
    Graphics();
}

void Form1::ShowStereogramMNU_Toggle(bool shown) {
    if (shown) {
        stereogram_.open(stereogramGroup(), state_.InVec);
    } else {
        stereogram_.close();
    }
}

void Form1::Pic1_MouseLeave() {
    tip_.hide();
}

void Form1::Pic1_LostFocus() {
    if (!Pic1().widget()->underMouse()) {
        tip_.hide();
    }
}

// Pointing at no image is pointing at nothing in the picture: the boxes show entry 0. The tip
// keeps clear of the lit element's mark where it can.
void Form1::stereogramPointed(std::optional<int> entry, const QRect& beside,
                              const QRegion& element) {
    if (entry) {
        inspection_.inspect(static_cast<std::int16_t>(*entry), beside, element);
    } else {
        inspection_.inspectNothing();
    }
}

// A point of the position near the vector goes into the input boxes, and "Fix" takes it.
void Form1::putVectorOn(const model::Vec3& point) {
    for (std::size_t k = 0; k < inXYZ().size(); ++k) {
        inXYZ()[k].setText(model::numberText(point[k]));
    }
    XYZreflexBTN().widget()->click();
}

// The picture lights the new entry's element, and a play of another entry ends.
void Form1::inspectionFollowed(std::optional<std::int16_t> was, std::int16_t now) {
    if (play_.inspected(now) || elements_.relights(groups_.group(), was, now)) {
        Graphics();
    }
}

// A box whose text is more than its number says in its tip what it was read as.
void Form1::noteWhatInputsReadAs() {
    for (std::size_t k = 0; k < inXYZ().size(); ++k) {
        inXYZ()[k].setNote(
            model::isWholeNumberText(inXYZ()[k].text())
                ? std::string()
                : tr("read as %1")
                      .arg(QString::fromStdString(model::numberText(state_.InVec[k])))
                      .toStdString());
    }
}

}  // namespace ui

#include "ui/form1.h"

#include "model/angles.h"
#include "model/lenient_number.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "view/picture.h"
#include "view/rotation.h"

namespace ui {
namespace {

// The first picture waits for one tick of this interval, after the window is on screen.
constexpr int kFirstPictureDelayMs = 1;

}  // namespace

Form1::Form1()
    : EM(window, "EM"),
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
      PictureMNU(window.widget()) {
    designFocusOrder();
    designAccessibleNames();
    designIcon();
    designCommands();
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
}

void Form1::open() {
    Form_Load();
    window.show();
}

void Form1::MakeRGBPalette() {
    model::fillPalette(state_);
}

void Form1::ArrayInit() {
    model::buildOperationTable(state_);
}

void Form1::MM(std::int16_t OutI, std::int16_t SndI, std::int16_t FstI) {
    model::multiplyEntries(state_, OutI, SndI, FstI);
}

void Form1::MakeMoveP() {
    for (std::size_t k = 0; k < inXYZ.size(); ++k) {
        state_.InVec[k] = model::readLeadingNumber(inXYZ[k].text());
    }
    model::computeOrbit(state_);
}

void Form1::Graphics() {
    view::drawPicture(state_, Pic1,
                      {ZoomHSB.value(), XYZpolepointpermitCHK.value(), LinePermitCHK.value()});
}

void Form1::Form_Load() {
    state_.InitPending = model::kFlagSet;
    // Enabled with its interval: it ticks from the event loop, so never before the load returns.
    TimerForPic1Init.start(kFirstPictureDelayMs);
    state_.DegToRad = model::kDegToRad;
    MakeRGBPalette();
    ControlsDesign();
    ArrayInit();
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

void Form1::xyzpolepointpermitchk_click() {
    Graphics();
}

void Form1::zoomhsb_change() {
    Graphics();
}

void Form1::pic1_click() {
    Graphics();
}

void Form1::ExitBTN_Click() {
    window.unload();
}

void Form1::RollBTN_Click(std::int16_t index) {
    Pic1.clear();
    view::turnView(state_, index);
    Graphics();
}

// Every output is written after every move; a write that changes nothing costs next to nothing.
void Form1::Pic1_MouseMove(std::int16_t /*key*/, std::int16_t /*shift*/, float X, float Y) {
    const view::Inspection& shown = inspections_.inspect(state_, Pic1.outerHeight(), X, Y);
    for (std::size_t j = 0; j < EM.size(); ++j) {
        EM[j].setText(shown.matrixTexts[j]);
    }
    for (std::size_t j = 0; j < DushXYZ.size(); ++j) {
        DushXYZ[j].setText(shown.imageTexts[j]);
    }
    for (std::size_t j = 0; j < inXYZdushLBL.size(); ++j) {
        inXYZdushLBL[j].setBackColour(shown.tint);
    }
}

}  // namespace ui

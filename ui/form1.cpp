#include "ui/form1.h"

#include "model/angles.h"
#include "model/lenient_number.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "ui/toolkit/handler.h"
#include "view/inspection.h"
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
      ExitBTN(window, "ExitBTN") {
    designFocusOrder();
    designAccessibleNames();
    designIcon();
    bindEvents();
}

void Form1::bindEvents() {
    window.onLoad(bind(this, &Form1::Form_Load));
    TimerForPic1Init.onTick(bind(this, &Form1::TimerForPic1Init_timer));
    XYZreflexBTN.onClick(bind(this, &Form1::xyzreflexbtn_click));
    LinePermitCHK.onClick(bind(this, &Form1::linepermitchk_click));
    XYZpolepointpermitCHK.onClick(bind(this, &Form1::xyzpolepointpermitchk_click));
    ZoomHSB.onChange(bind(this, &Form1::zoomhsb_change));
    Pic1.onClick(bind(this, &Form1::pic1_click));
    ExitBTN.onClick(bind(this, &Form1::ExitBTN_Click));
    RollBTN.onClick(bind(this, &Form1::RollBTN_Click));
    Pic1.onMouseMove(bind(this, &Form1::Pic1_MouseMove));
}

void Form1::open() {
    window.load();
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
    TimerForPic1Init.setEnabled(true);
    TimerForPic1Init.setInterval(kFirstPictureDelayMs);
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
    TimerForPic1Init.setEnabled(false);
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

void Form1::Pic1_MouseMove(std::int16_t /*key*/, std::int16_t /*shift*/, float X, float Y) {
    const view::Inspection shown = view::inspectPoint(state_, Pic1.outerHeight(), X, Y);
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

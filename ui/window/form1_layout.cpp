// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string>

#include "model/colour.h"
#include "model/number_text.h"
#include "ui/toolkit/focus_order.h"
#include "ui/window/form1.h"
#include "ui/window/form1_design.h"
#include "ui/window/program_identity.h"

namespace ui {
namespace {

constexpr std::int16_t kCellTwips = 1000;
// The content fills 12 x 8 cells.
constexpr std::int16_t kGridColumns = 12;
constexpr std::int16_t kGridRows = 8;

constexpr double kBoxFontSize = 38;
constexpr double kLabelFontSize = 16;
constexpr model::ColourValue kBoxTextColour = model::colourValue(40, 40, 40);
constexpr model::ColourValue kLabelBackColour = model::colourValue(255, 128, 128);
constexpr model::ColourValue kPictureBackColour = model::colourValue(0, 0, 0);

constexpr std::array<const char*, 3> kAxisNames{"X", "Y", "Z"};
constexpr char kLabelFirstLine[] = "in   out";
constexpr char kLineBreak[] = "\r\n";
constexpr char kZeroText[] = "0";

// Cells of the grid, counted from the top-left corner.
constexpr std::int16_t kPoleCheckRow = 3;
constexpr std::int16_t kPoleCheckColumn = 2;
constexpr std::int16_t kFirstInputRow = 4;
constexpr std::int16_t kLabelColumn = 1;
constexpr std::int16_t kImageColumn = 2;
constexpr std::int16_t kPictureColumn = 3;
constexpr std::int16_t kPictureCells = 7;
constexpr std::int16_t kBottomRow = 7;
constexpr std::int16_t kRightColumn = 10;
constexpr std::int16_t kZoomColumn = 11;
constexpr std::int16_t kZoomCells = 8;
constexpr double kRollButtonCells = 3.5;
constexpr double kBottomButtonCells = 1.5;

constexpr std::array<const char*, 4> kRollCaptions{"Left &L", "Right &R", "Up &U", "Down &D"};

// The matrix grid shows the nine elements row by row.
constexpr std::size_t kMatrixColumns = 3;

// The window's icon at every size, built into the program.
constexpr char kIconFolder[] = ":/icon";

}  // namespace

void Form1::designFocusOrder() {
    std::vector<const Control*> order{&Pic1};
    for (std::size_t i = 0; i < RollBTN.size(); ++i) {
        order.push_back(&RollBTN[i]);
    }
    for (std::size_t i = 0; i < EM.size(); ++i) {
        order.push_back(&EM[i]);
    }
    for (std::size_t i = 0; i < inXYZ.size(); ++i) {
        order.push_back(&inXYZ[i]);
    }
    for (std::size_t i = 0; i < inXYZdushLBL.size(); ++i) {
        order.push_back(&inXYZdushLBL[i]);
    }
    for (std::size_t i = 0; i < DushXYZ.size(); ++i) {
        order.push_back(&DushXYZ[i]);
    }
    order.insert(order.end(), {&ZoomHSB, &XYZreflexBTN, &ExitBTN, &LinePermitCHK,
                               &XYZpolepointpermitCHK, &PointGroupCMB});
    setFocusOrder(order);
}

// Controls without a caption are named by their role, rows and columns counted from 1; the
// buttons and check boxes are read out by their captions.
void Form1::designAccessibleNames() {
    for (std::size_t k = 0; k < EM.size(); ++k) {
        EM[k].setAccessibleName(tr("Matrix row %1 column %2")
                                    .arg(k / kMatrixColumns + 1)
                                    .arg(k % kMatrixColumns + 1)
                                    .toStdString());
    }
    for (std::size_t i = 0; i < kAxisNames.size(); ++i) {
        inXYZ[i].setAccessibleName(tr("Input %1").arg(kAxisNames[i]).toStdString());
        inXYZdushLBL[i].setAccessibleName(tr("Axis label %1").arg(kAxisNames[i]).toStdString());
        DushXYZ[i].setAccessibleName(tr("Image %1").arg(kAxisNames[i]).toStdString());
    }
    Pic1.setAccessibleName(tr("Picture").toStdString());
    ZoomHSB.setAccessibleName(tr("Zoom").toStdString());
    PointGroupCMB.setAccessibleName(tr("Point group").toStdString());
}

// The matrix and the image show what the inspection writes; they stay in the Tab order so that
// their values can be selected and copied.
void Form1::designDisplayBoxes() {
    const auto disturbed = [this] { displayBoxesAsWritten_ = false; };
    for (std::size_t k = 0; k < EM.size(); ++k) {
        EM[k].setReadOnly(true);
        EM[k].setWhenDisturbed(disturbed);
    }
    for (std::size_t i = 0; i < DushXYZ.size(); ++i) {
        DushXYZ[i].setReadOnly(true);
        DushXYZ[i].setWhenDisturbed(disturbed);
    }
}

void Form1::designIcon() {
    window.setIcon(kIconFolder);
}

void Form1::ControlsDesign() {
    state_.UnitW = kCellTwips;
    state_.UnitH = kCellTwips;
    const std::int16_t unitW = state_.UnitW;
    const std::int16_t unitH = state_.UnitH;

    // The client area holds exactly the 12 x 8 cells of content, so that no frame covers
    // the zoom bar.
    window.setClientSize(kGridColumns * unitW, kGridRows * unitH);
    window.setCaption(kCaption);

    for (std::int16_t i = 0; i <= 2; ++i) {
        for (std::int16_t j = 0; j <= 2; ++j) {
            TextBox& box = EM[3 * i + j];
            box.setBounds(j * unitW, i * unitH, unitW, unitH);
            box.setFontSize(kBoxFontSize);
            box.setForeColour(kBoxTextColour);
            box.setCentred();
            box.setText(kZeroText);
        }
    }

    XYZpolepointpermitCHK.setBounds(kPoleCheckColumn * unitW, kPoleCheckRow * unitH, unitW, unitH);
    XYZpolepointpermitCHK.setValue(CheckBox::kUnchecked);
    XYZpolepointpermitCHK.setCaption("DispPolePoint");

    for (std::int16_t i = 0; i <= 2; ++i) {
        state_.TuneTarget = &inXYZ[i];
        tune(i);
        state_.TuneTarget->setLeft(0);
        state_.TuneTarget->setText(model::numberText(kFirstInput[i]));

        state_.TuneTarget = &inXYZdushLBL[i];
        tune(i);
        state_.TuneTarget->setLeft(kLabelColumn * unitW);
        state_.TuneTarget->setBackColour(kLabelBackColour);
        state_.TuneTarget->setText(std::string(kLabelFirstLine) + kLineBreak + kAxisNames[i]);
        state_.TuneTarget->setFontSize(kLabelFontSize);

        state_.TuneTarget = &DushXYZ[i];
        tune(i);
        state_.TuneTarget->setLeft(kImageColumn * unitW);
        state_.TuneTarget->setText(kZeroText);
    }

    Pic1.setBounds(kPictureColumn * unitW, 0, kPictureCells * unitW, kPictureCells * unitH);
    Pic1.setBackColour(kPictureBackColour);

    for (std::int16_t i = 0; i <= 1; ++i) {
        for (std::int16_t j = 0; j <= 1; ++j) {
            PushButton& button = RollBTN[2 * i + j];
            if (i == 0) {
                button.setBounds((kPictureColumn + kRollButtonCells * j) * unitW,
                                 kBottomRow * unitH, kRollButtonCells * unitW, unitH);
            } else {
                button.setBounds(kRightColumn * unitW, kRollButtonCells * j * unitH, unitW,
                                 kRollButtonCells * unitH);
            }
            button.setCaption(kRollCaptions[2 * i + j]);
        }
    }

    LinePermitCHK.setBounds(kRightColumn * unitW, kBottomRow * unitH, unitW, unitH);
    LinePermitCHK.setValue(CheckBox::kChecked);
    LinePermitCHK.setCaption("Center Lines");

    ZoomHSB.setBounds(kZoomColumn * unitW, 0, unitW, kZoomCells * unitH);
    ZoomHSB.setMinimum(kZoomMinimum);
    ZoomHSB.setMaximum(kZoomMaximum);
    ZoomHSB.setValue(kZoomStart);

    XYZreflexBTN.setBounds(0, kBottomRow * unitH, kBottomButtonCells * unitW, unitH);
    XYZreflexBTN.setCaption("Fix &F");

    ExitBTN.setBounds(kBottomButtonCells * unitW, kBottomRow * unitH, kBottomButtonCells * unitW,
                      unitH);
    ExitBTN.setCaption("Exit &X");
}

void Form1::tune(const std::int16_t& i) {
    TextControl& target = *state_.TuneTarget;
    // Height, width and top; the step that called sets the left edge.
    target.setBounds(target.left(), i * state_.UnitH + kFirstInputRow * state_.UnitH, state_.UnitW,
                     state_.UnitH);
    target.setFontSize(kBoxFontSize);
    target.setForeColour(kBoxTextColour);
    target.setCentred();
}

}  // namespace ui

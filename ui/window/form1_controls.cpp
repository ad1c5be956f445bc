// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/form1_controls.h"

#include <array>
#include <string>

#include "model/colour.h"
#include "model/number_text.h"
#include "ui/toolkit/focus_order.h"
#include "ui/window/form1_design.h"
#include "ui/window/program_identity.h"

namespace ui {
namespace {

// Builds the main window's controls and lays them out on a grid of square cells. The constructor
// creates the controls in one shared window and sets what does not depend on the layout: Tab
// order, accessible names, read-only boxes and the icon. ControlsDesign then gives them their
// places, texts and starting values. It stores the cell size and the current control in the scene
// state, from which tune reads them, so both must be set before tune is called.
// showNothingInspected later puts the result boxes and labels back to their starting look.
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
// Left of the picture, the matrix takes rows 0 to 2, the chooser and the pole check row 3, the
// vector's boxes rows 4 to 6, and "Fix" and "Exit" row 7. Moving one of these means moving its
// neighbours.
constexpr std::int16_t kFirstInputRow = 4;
constexpr std::int16_t kLabelColumn = 1;
constexpr std::int16_t kImageColumn = 2;
constexpr std::int16_t kPictureColumn = 3;
// The picture covers columns 3 to 9 and rows 0 to 6, which leaves column 10 and row 7 for the roll
// buttons.
constexpr std::int16_t kPictureCells = 7;
constexpr std::int16_t kBottomRow = 7;
constexpr std::int16_t kRightColumn = 10;
constexpr std::int16_t kZoomColumn = 11;
constexpr std::int16_t kZoomCells = 8;
// Two buttons of 3.5 cells fill one 7-cell side of the picture.
constexpr double kRollButtonCells = 3.5;
constexpr double kBottomButtonCells = 1.5;
// The chooser fills the two free cells of row 3, left of "DispPolePoint".
constexpr double kChooserRow = 3;
constexpr double kChooserCells = 2;

// The position here is the index in RollBTN_, and Form1::Pic1_KeyDown picks buttons by the view's
// roll indices, so the two orders must agree. The letter after & is the button's keyboard
// mnemonic.
constexpr std::array<const char*, 4> kRollCaptions{"Left &L", "Right &R", "Up &U", "Down &D"};

// The matrix grid shows the nine elements row by row.
constexpr std::size_t kMatrixColumns = 3;

// The window's icon at every size, built into the program.
constexpr char kIconFolder[] = ":/icon";

}  // namespace

// Members are initialised in the order of their declaration, not of this list, so window_ has to
// be declared ahead of the controls that take it.
Form1Controls::Form1Controls()
    : EM_(window_, "EM"),
      XYZpolepointpermitCHK_(window_, "XYZpolepointpermitCHK"),
      inXYZ_(window_, "inXYZ"),
      inXYZdushLBL_(window_, "inXYZdushLBL"),
      DushXYZ_(window_, "DushXYZ"),
      Pic1_(window_, "Pic1"),
      RollBTN_(window_, "RollBTN"),
      LinePermitCHK_(window_, "LinePermitCHK"),
      ZoomHSB_(window_, "ZoomHSB"),
      XYZreflexBTN_(window_, "XYZreflexBTN"),
      ExitBTN_(window_, "ExitBTN"),
      PointGroupCMB_(window_, "PointGroupCMB") {
    designFocusOrder();
    designAccessibleNames();
    designDisplayBoxes();
    window_.setIcon(kIconFolder);
}

bool Form1Controls::polesShown() const {
    // Every value other than kUnchecked counts as shown, not just kChecked.
    return XYZpolepointpermitCHK_.value() != CheckBox::kUnchecked;
}

void Form1Controls::designFocusOrder() {
    // The position in this list is the Tab position: the picture comes first, then the roll
    // buttons and the boxes. A new control has to be added here to get its place.
    std::vector<const Control*> order{&Pic1_};
    for (std::size_t i = 0; i < RollBTN_.size(); ++i) {
        order.push_back(&RollBTN_[i]);
    }
    for (std::size_t i = 0; i < EM_.size(); ++i) {
        order.push_back(&EM_[i]);
    }
    for (std::size_t i = 0; i < inXYZ_.size(); ++i) {
        order.push_back(&inXYZ_[i]);
    }
    for (std::size_t i = 0; i < inXYZdushLBL_.size(); ++i) {
        order.push_back(&inXYZdushLBL_[i]);
    }
    for (std::size_t i = 0; i < DushXYZ_.size(); ++i) {
        order.push_back(&DushXYZ_[i]);
    }
    order.insert(order.end(), {&ZoomHSB_, &XYZreflexBTN_, &ExitBTN_, &LinePermitCHK_,
                               &XYZpolepointpermitCHK_, &PointGroupCMB_});
    setFocusOrder(order);
}

// Controls without a caption are named by their role, rows and columns counted from 1; the
// buttons and check boxes are read out by their captions.
void Form1Controls::designAccessibleNames() {
    for (std::size_t k = 0; k < EM_.size(); ++k) {
        // Integer division gives the row and the remainder the column: k = 5 becomes row 2, column
        // 3.
        EM_[k].setAccessibleName(tr("Matrix row %1 column %2")
                                     .arg(k / kMatrixColumns + 1)
                                     .arg(k % kMatrixColumns + 1)
                                     .toStdString());
    }
    for (std::size_t i = 0; i < kAxisNames.size(); ++i) {
        inXYZ_[i].setAccessibleName(tr("Input %1").arg(kAxisNames[i]).toStdString());
        inXYZdushLBL_[i].setAccessibleName(tr("Axis label %1").arg(kAxisNames[i]).toStdString());
        DushXYZ_[i].setAccessibleName(tr("Image %1").arg(kAxisNames[i]).toStdString());
    }
    Pic1_.setAccessibleName(tr("Picture").toStdString());
    ZoomHSB_.setAccessibleName(tr("Zoom").toStdString());
    PointGroupCMB_.setAccessibleName(tr("Point group").toStdString());
}

// The matrix and the image show what the inspection writes; they stay in the Tab order so that
// their values can be selected and copied. Each says when it is disturbed: no move asks all 12.
void Form1Controls::designDisplayBoxes() {
    // One flag serves all these boxes, so a disturbance in any one of them clears it for the whole
    // set.
    const auto disturbed = [this] { displayBoxesAsWritten_ = false; };
    for (std::size_t k = 0; k < EM_.size(); ++k) {
        EM_[k].setReadOnly(true);
        EM_[k].setWhenDisturbed(disturbed);
    }
    for (std::size_t i = 0; i < DushXYZ_.size(); ++i) {
        DushXYZ_[i].setReadOnly(true);
        DushXYZ_[i].setWhenDisturbed(disturbed);
    }
}

// The input boxes are left alone, since they hold the user's vector and not a result.
void Form1Controls::showNothingInspected() {
    for (std::size_t j = 0; j < EM().size(); ++j) {
        EM()[j].setText(kZeroText);
    }
    for (std::size_t j = 0; j < DushXYZ().size(); ++j) {
        DushXYZ()[j].setText(kZeroText);
    }
    for (std::size_t j = 0; j < inXYZdushLBL().size(); ++j) {
        inXYZdushLBL()[j].setBackColour(kLabelBackColour);
    }
}

void Form1Controls::ControlsDesign(model::SceneState& state) {
    // The cell size must be in the state before the loop over the three axes, because tune takes
    // it from there.
    state.UnitW = kCellTwips;
    state.UnitH = kCellTwips;
    const std::int16_t unitW = state.UnitW;
    const std::int16_t unitH = state.UnitH;

    // The client area holds exactly the 12 x 8 cells of content, so that no frame covers
    // the zoom bar.
    window_.setClientSize(kGridColumns * unitW, kGridRows * unitH);
    window_.setCaption(kCaption);

    for (std::int16_t i = 0; i <= 2; ++i) {
        for (std::int16_t j = 0; j <= 2; ++j) {
            // Row i and column j map to index 3 * i + j: the box at i = 1, j = 2 is number 5, with
            // its left edge at 2000 and its top at 1000.
            TextBox& box = EM_[3 * i + j];
            box.setBounds(j * unitW, i * unitH, unitW, unitH);
            box.setFontSize(kBoxFontSize);
            box.setForeColour(kBoxTextColour);
            box.setCentred();
            box.setText(kZeroText);
        }
    }

    XYZpolepointpermitCHK_.setBounds(kPoleCheckColumn * unitW, kPoleCheckRow * unitH, unitW, unitH);
    XYZpolepointpermitCHK_.setValue(CheckBox::kUnchecked);
    XYZpolepointpermitCHK_.setCaption("DispPolePoint");

    for (std::int16_t i = 0; i <= 2; ++i) {
        // TuneTarget is moved from control to control, and tune works on whichever it points to.
        // After the loop it still points to the last image box, which belongs to this object, so
        // it must not be used once the controls are gone.
        state.TuneTarget = &inXYZ_[i];
        tune(state, i);
        state.TuneTarget->setLeft(0);
        state.TuneTarget->setText(model::numberText(kFirstInput[i]));

        state.TuneTarget = &inXYZdushLBL_[i];
        tune(state, i);
        state.TuneTarget->setLeft(kLabelColumn * unitW);
        state.TuneTarget->setBackColour(kLabelBackColour);
        state.TuneTarget->setText(std::string(kLabelFirstLine) + kLineBreak + kAxisNames[i]);
        // This has to follow tune, which sets the larger box font and would overwrite the label's.
        state.TuneTarget->setFontSize(kLabelFontSize);

        state.TuneTarget = &DushXYZ_[i];
        tune(state, i);
        state.TuneTarget->setLeft(kImageColumn * unitW);
        state.TuneTarget->setText(kZeroText);
    }

    Pic1_.setBounds(kPictureColumn * unitW, 0, kPictureCells * unitW, kPictureCells * unitH);
    Pic1_.setBackColour(kPictureBackColour);

    for (std::int16_t i = 0; i <= 1; ++i) {
        for (std::int16_t j = 0; j <= 1; ++j) {
            PushButton& button = RollBTN_[2 * i + j];
            // The first pair lies side by side under the picture, the second one above the other
            // to its right. For j = 1 the lower button starts at (3 + 3.5) * 1000 = 6500 and ends
            // at 10000, where the right column begins.
            if (i == 0) {
                button.setBounds((kPictureColumn + kRollButtonCells * j) * unitW,
                                 kBottomRow * unitH, kRollButtonCells * unitW, unitH);
            } else {
                // For j = 1 the top is 3500 and the bottom 7000, just above the "Center Lines"
                // box.
                button.setBounds(kRightColumn * unitW, kRollButtonCells * j * unitH, unitW,
                                 kRollButtonCells * unitH);
            }
            button.setCaption(kRollCaptions[2 * i + j]);
        }
    }

    LinePermitCHK_.setBounds(kRightColumn * unitW, kBottomRow * unitH, unitW, unitH);
    LinePermitCHK_.setValue(CheckBox::kChecked);
    LinePermitCHK_.setCaption("Center Lines");

    ZoomHSB_.setBounds(kZoomColumn * unitW, 0, unitW, kZoomCells * unitH);
    // The limits come before the value, so that the start position is set within the bar's own
    // range.
    ZoomHSB_.setMinimum(kZoomMinimum);
    ZoomHSB_.setMaximum(kZoomMaximum);
    ZoomHSB_.setValue(kZoomStart);

    XYZreflexBTN_.setBounds(0, kBottomRow * unitH, kBottomButtonCells * unitW, unitH);
    XYZreflexBTN_.setCaption("Fix &F");

    // "Exit" runs from 1500 to 3000 and so ends at the picture's left edge.
    ExitBTN_.setBounds(kBottomButtonCells * unitW, kBottomRow * unitH, kBottomButtonCells * unitW,
                       unitH);
    ExitBTN_.setCaption("Exit &X");

    PointGroupCMB_.setBounds(0, kChooserRow * unitH, kChooserCells * unitW, unitH);
}

// Gives the control in TuneTarget the look and row shared by an axis's input, label and image.
// TuneTarget must point to a control, as it is used without a check. For i = 2 the top is 2000 +
// 4000 = 6000, the last row above the bottom buttons.
void Form1Controls::tune(model::SceneState& state, const std::int16_t& i) {
    TextControl& target = *state.TuneTarget;
    // Height, width and top; the step that called sets the left edge.
    target.setBounds(target.left(), i * state.UnitH + kFirstInputRow * state.UnitH, state.UnitW,
                     state.UnitH);
    target.setFontSize(kBoxFontSize);
    target.setForeColour(kBoxTextColour);
    target.setCentred();
}

}  // namespace ui

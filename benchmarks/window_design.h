// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "model/colour.h"

// The window's design as both windows follow it, ours and the bare one: measures in twips on
// a grid of cells, and where the boxes and labels of the inspection stand.
namespace bench {

inline constexpr double kTwipsPerInch = 1440;
// In cubic axes, as the window opens, the six poles follow the 48 operations.
inline constexpr int kCubicFirstPole = 48;
inline constexpr double kCellTwips = 1000;
// The picture is a square of 7 x 7 cells.
inline constexpr double kPictureSideTwips = 7 * kCellTwips;

// The matrix fills the top-left 3 x 3 cells row by row; below it, from row 4, each row holds
// an input box, its label and its image box.
inline constexpr int kMatrixColumns = 3;
inline constexpr int kFirstInputRow = 4;
inline constexpr int kLabelColumn = 1;
inline constexpr int kImageColumn = 2;

inline QColor qColourOf(model::ColourValue colour) {
    return {model::redOf(colour), model::greenOf(colour), model::blueOf(colour)};
}

}  // namespace bench

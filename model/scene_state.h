// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace ui {
class TextControl;
}

namespace model {

class Family;

// The table holds the operations of one family and the six poles after them: 54 entries for
// the cubic family's 48, the most any family has, and 30 for the hexagonal one's 24.
inline constexpr int kMostEntries = 54;
inline constexpr int kMatrixElements = 9;
inline constexpr int kDimensions = 3;
// The cubic family's eight sign blocks and white, or the hexagonal one's twelve hues and white.
inline constexpr int kMostPaletteRows = 13;

// A 3 x 3 matrix by rows: element 3r + c is row r, column c.
using Matrix = std::array<double, kMatrixElements>;
using Vec3 = std::array<double, kDimensions>;
// Red, green, blue, each a whole number 0..255 held as a real.
using Rgb = std::array<double, kDimensions>;
using PaletteRow = std::array<std::int16_t, kDimensions>;

inline constexpr std::int16_t kFlagSet = -1;
inline constexpr std::int16_t kFlagClear = 0;

// The window's whole working state, in the order the window keeps it. Every array has its
// final size from creation; nothing is ever resized. The table's matrices are in the family's
// own axes, as are the input vector and the boxes; the image points are Cartesian, for the
// picture and its turns.
struct SceneState {
    std::int16_t InitPending = kFlagClear;
    std::array<Matrix, kMostEntries> OpMatrix{};
    Vec3 InVec{};
    std::array<Vec3, kMostEntries> OrbitPoint{};
    std::array<double, kMostEntries> ScreenX{};
    std::array<double, kMostEntries> ScreenY{};
    std::array<Rgb, kMostEntries> PointColor{};
    std::array<PaletteRow, kMostPaletteRows> Palette{};
    std::int16_t UnitH = 0;
    std::int16_t UnitW = 0;
    // Not owned; the layout step styles the control it refers to.
    ui::TextControl* TuneTarget = nullptr;
    double DegToRad = 0;
    // Whose operations the table holds; none until the table is built.
    const Family* OperationFamily = nullptr;
};

}  // namespace model

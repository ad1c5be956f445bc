// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "model/family/family.h"
#include "model/family/sign_pattern.h"

namespace model {
namespace {

constexpr int kSignBlocks = 8;
constexpr int kPermutations = 6;

// One colour per sign block, then white for the poles.
const std::vector<PaletteRow> kPalette{
    {255, 0, 0},      // red
    {0, 255, 0},      // green
    {255, 128, 0},    // orange
    {128, 128, 255},  // light blue
    {255, 255, 0},    // yellow
    {0, 0, 255},      // blue
    {255, 128, 128},  // pink
    {255, 0, 255},    // magenta
    {255, 255, 255},  // white, the poles
};

// The diagonal of each sign block; consecutive blocks differ in exactly one sign.
constexpr std::array<SignPattern, kSignBlocks> kSigns{{
    {+1, +1, +1},
    {-1, +1, +1},
    {-1, -1, +1},
    {+1, -1, +1},
    {+1, -1, -1},
    {+1, +1, -1},
    {-1, +1, -1},
    {-1, -1, -1},
}};

// The column of the one in each row of each permutation: (x, y, z), (z, x, y), (y, z, x),
// (x, z, y), (y, x, z), (z, y, x).
constexpr std::array<std::array<int, kDimensions>, kPermutations> kPermutationColumns{{
    {0, 1, 2},
    {2, 0, 1},
    {1, 2, 0},
    {0, 2, 1},
    {1, 0, 2},
    {2, 1, 0},
}};

// The cube's 13 directions in the Tables' sign and order: <100>, <111>, <110>.
const std::vector<ExactVec> kDirections{
    {1, 0, 0},  {0, 1, 0},  {0, 0, 1},  {1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1},
    {1, -1, 0}, {0, 1, -1}, {-1, 0, 1}, {1, 1, 0}, {0, 1, 1},   {1, 0, 1},
};

ExactMatrix signMatrix(const SignPattern& signs) {
    ExactMatrix m{};
    for (int k = 0; k < kDimensions; ++k) {
        m[(kDimensions + 1) * k] = signs[k];
    }
    return m;
}

ExactMatrix permutationMatrix(const std::array<int, kDimensions>& columns) {
    ExactMatrix m{};
    for (int row = 0; row < kDimensions; ++row) {
        m[kDimensions * row + columns[row]] = 1;
    }
    return m;
}

// A point's colour is its sign block: the signs of its matrix's rows.
int signBlockOf(const ExactMatrix& w) {
    const SignPattern signs = *signPattern(realMatrix(w));
    return static_cast<int>(std::find(kSigns.begin(), kSigns.end(), signs) - kSigns.begin());
}

FamilyDefinition cubicDefinition() {
    FamilyDefinition d;
    d.kind = AxesKind::Cubic;
    d.name = "cubic";
    d.axisNames = {"x", "y", "z"};
    d.basis = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // Entry 6i + f: the input is permuted by f, then its coordinates take the signs of block i.
    for (const SignPattern& signs : kSigns) {
        for (const auto& columns : kPermutationColumns) {
            d.operations.push_back(multiply(signMatrix(signs), permutationMatrix(columns)));
        }
    }
    d.directions = kDirections;
    d.palette = kPalette;
    for (const ExactMatrix& w : d.operations) {
        d.colourRows.push_back(signBlockOf(w));
    }
    return d;
}

}  // namespace

const Family& cubicAxes() {
    static const Family family(cubicDefinition());
    return family;
}

}  // namespace model

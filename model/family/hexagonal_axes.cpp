// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <numbers>

#include "model/family/colour_rule.h"
#include "model/family/family.h"

namespace model {
namespace {

// The Tables' generators of P6/mmm in their order: 3+ 0,0,z; 2 0,0,z; 2 x,x,0; -1.
const std::vector<ExactMatrix> kGenerators{
    {0, -1, 0, 1, -1, 0, 0, 0, 1},
    {-1, 0, 0, 0, -1, 0, 0, 0, 1},
    {0, 1, 0, 1, 0, 0, 0, 0, -1},
    {-1, 0, 0, 0, -1, 0, 0, 0, -1},
};

// [001], <100>, <1-10>, each in the sign the Tables' Seitz symbols use.
const std::vector<ExactVec> kDirections{
    {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, -1, 0}, {1, 2, 0}, {2, 1, 0},
};

// a1 . a1 = a2 . a2 = c . c = 1 and a1 . a2 = -1/2, as whole numbers over 2.
constexpr ExactMatrix kMetricTimesTwo{2, -1, 0, -1, 2, 0, 0, 0, 2};
constexpr int kMetricDivisor = 2;

// A hue for each sixth of a turn, round the colour wheel as a1 is turned round c: the full
// colour where c is kept, a paler one where it is turned over. White for the poles.
const std::vector<PaletteRow> kPalette{
    {255, 0, 0},     {255, 128, 128},  // a1 kept: red
    {255, 255, 0},   {255, 255, 128},  // a1 turned by 60 degrees: yellow
    {0, 255, 0},     {128, 255, 128},  // 120: green
    {0, 255, 255},   {128, 255, 255},  // 180: cyan
    {0, 0, 255},     {128, 128, 255},  // 240: blue
    {255, 0, 255},   {255, 128, 255},  // 300: magenta
    {255, 255, 255},                   // the poles
};

// Each generator times everything found so far, for each of its powers: the order in which the
// Tables list a general position.
std::vector<ExactMatrix> generalPosition() {
    std::vector<ExactMatrix> operations{kExactIdentity};
    for (const ExactMatrix& g : kGenerators) {
        const std::vector<ExactMatrix> found = operations;
        for (ExactMatrix power = g; power != kExactIdentity; power = multiply(power, g)) {
            for (const ExactMatrix& w : found) {
                operations.push_back(multiply(power, w));
            }
        }
    }
    return operations;
}

FamilyDefinition hexagonalDefinition() {
    FamilyDefinition d;
    d.kind = AxesKind::Hexagonal;
    d.name = "hexagonal";
    d.nameMark = ":H";
    d.axisNames = {"a1", "a2", "c"};
    d.basis = {{{1, 0, 0}, {-0.5, std::numbers::sqrt3 / 2, 0}, {0, 0, 1}}};
    d.metricTimes = kMetricTimesTwo;
    d.metricDivisor = kMetricDivisor;
    d.operations = generalPosition();
    d.directions = kDirections;
    d.palette = kPalette;
    for (const ExactMatrix& w : d.operations) {
        const bool cTurnedOver = w[kMatrixElements - 1] < 0;
        d.colourRows.push_back(2 * firstAxisSextant(w, d.basis) + (cTurnedOver ? 1 : 0));
    }
    return d;
}

}  // namespace

const Family& hexagonalAxes() {
    static const Family family(hexagonalDefinition());
    return family;
}

}  // namespace model

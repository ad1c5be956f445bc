// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/operation_table.h"

#include <array>

namespace model {
namespace {

struct PoleElement {
    int element;
    std::int16_t value;
};

// (x, 0, 0), (-x, 0, 0), (0, y, 0), (0, -y, 0), (0, 0, z), (0, 0, -z).
constexpr std::array<PoleElement, kPoleEntries> kPoles{{
    {0, +1},
    {0, -1},
    {4, +1},
    {4, -1},
    {8, +1},
    {8, -1},
}};

void copyColour(SceneState& state, int point, int row) {
    for (int k = 0; k < kDimensions; ++k) {
        state.PointColor[point][k] = state.Palette[row][k];
    }
}

}  // namespace

void fillPalette(SceneState& state, const Family& family) {
    state.Palette = {};
    const std::span<const PaletteRow> palette = family.palette();
    std::copy(palette.begin(), palette.end(), state.Palette.begin());
}

void buildOperationTable(SceneState& state, const Family& family) {
    for (auto& entry : state.OpMatrix) {
        entry.fill(0);
    }
    state.PointColor = {};
    for (int i = 0; i < family.order(); ++i) {
        state.OpMatrix[i] = realMatrix(family.operation(i));
        copyColour(state, i, family.colourRow(i));
    }
    for (int p = 0; p < kPoleEntries; ++p) {
        const int entry = family.order() + p;
        state.OpMatrix[entry][kPoles[p].element] = kPoles[p].value;
        copyColour(state, entry, family.poleColourRow());
    }
    state.OperationFamily = &family;
}

int entryCount(const SceneState& state) {
    return state.OperationFamily == nullptr ? kMostEntries : firstPoleEntry(state) + kPoleEntries;
}

int firstPoleEntry(const SceneState& state) {
    return state.OperationFamily == nullptr ? kMostEntries - kPoleEntries
                                            : state.OperationFamily->order();
}

bool isOperationEntry(const SceneState& state, int entry) {
    return state.OperationFamily != nullptr && entry >= 0 && entry < firstPoleEntry(state);
}

}  // namespace model

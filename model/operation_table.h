// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/family/family.h"
#include "model/scene_state.h"

namespace model {

inline constexpr int kPoleEntries = 6;

// Fills the palette with the family's colours, the poles' white last, and clears the rows it
// does not use.
void fillPalette(SceneState& state, const Family& family);

// Builds the table from the palette: the family's operations in its order, then the six pole
// matrices, each keeping one coordinate with either sign; every other entry is cleared. Needs
// the palette filled for the same family.
void buildOperationTable(SceneState& state, const Family& family);

// How many entries of the table are in use, and the first of the poles, which follow the
// family's operations: 54 and 48 in cubic axes.
int entryCount(const SceneState& state);
int firstPoleEntry(const SceneState& state);

// Whether the entry is one of the family's operations, not a pole or past the table.
bool isOperationEntry(const SceneState& state, int entry);

}  // namespace model

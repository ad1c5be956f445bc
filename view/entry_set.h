// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bitset>
#include <span>

#include "model/scene_state.h"

namespace view {

// Entries of the table by index: those of a point group and the poles, say.
using EntrySet = std::bitset<model::kMostEntries>;

// Every entry the table can hold; the bits beyond the last are dropped.
inline constexpr EntrySet kAllEntries{~0ULL};

// What the picture draws under a point group: the entries of its operations, and the poles.
EntrySet groupMembers(const model::SceneState& state, std::span<const int> groupEntries);

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <vector>

#include "model/scene_state.h"

namespace model {

// The other entries whose image of the input vector is the entry's, increasing: among
// `among` (one point group's entries), and for a pole among the other poles too. Throws
// std::out_of_range for an entry outside the table.
std::vector<int> entriesWithSameImage(const SceneState& state, int entry,
                                      std::span<const int> among);

}  // namespace model

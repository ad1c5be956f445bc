// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/same_image.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/operation_table.h"
#include "model/orbit.h"
#include "model/sites/group_orbit.h"

namespace model {

std::vector<int> entriesWithSameImage(const SceneState& state, int entry,
                                      std::span<const int> among) {
    if (entry < 0 || entry >= entryCount(state)) {
        throw std::out_of_range("entry " + std::to_string(entry) + " is outside the table");
    }
    std::vector<int> candidates(among.begin(), among.end());
    if (!isOperationEntry(state, entry)) {
        for (int pole = firstPoleEntry(state); pole < entryCount(state); ++pole) {
            candidates.push_back(pole);
        }
    }
    const Vec3 image = entryImage(state, entry);
    std::vector<int> same;
    for (const int other : candidates) {
        if (other != entry && samePoint(entryImage(state, other), image)) {
            same.push_back(other);
        }
    }
    std::sort(same.begin(), same.end());
    return same;
}

}  // namespace model

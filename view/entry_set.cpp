// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/entry_set.h"

#include "model/operation_table.h"

namespace view {

EntrySet groupMembers(const model::SceneState& state, std::span<const int> groupEntries) {
    EntrySet members;
    for (const int entry : groupEntries) {
        members.set(static_cast<std::size_t>(entry));
    }
    for (int pole = model::firstPoleEntry(state); pole < model::entryCount(state); ++pole) {
        members.set(static_cast<std::size_t>(pole));
    }
    return members;
}

}  // namespace view

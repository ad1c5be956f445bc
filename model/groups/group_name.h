// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/groups/point_group.h"

namespace model {

// What a text typed for a point group names.
struct GroupNameReading {
    const PointGroup* group = nullptr;  // none when no group has that name
    // Without a group: the known name the text most likely misspells, when one is near.
    std::optional<std::string> closest;
};

// Reads a point group's name as the list of groups spells it ("4/mmm", "2.mm", "mm2[110]").
GroupNameReading readGroupName(std::string_view text);

}  // namespace model

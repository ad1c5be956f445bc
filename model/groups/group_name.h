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

// Reads a point group's name as a user types it: as the list of groups spells it ("4/mmm",
// "2.mm", "mm2[110]", "321", "3:H"); with spaces between the parts ("4/m m m") or as the full
// symbol ("4/m 2/m 2/m", "4/m -3 2/m", "-3 2/m 1"); in the older short symbols "m3m" and "m3";
// with U+2212 for the minus sign; or as the Schoenflies symbol of its type in any case ("Oh",
// "d4h", "S6"), which names the type's standard class: in hexagonal axes for a trigonal or
// hexagonal type (321, 3m1, -3m1, -6m2), in cubic axes for the others.
GroupNameReading readGroupName(std::string_view text);

}  // namespace model

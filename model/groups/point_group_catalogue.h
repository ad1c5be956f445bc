// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

#include "model/groups/point_group.h"

namespace model {

// The classes of subgroups of both families under conjugation, each by one member in its
// standard setting: the 33 of cubic axes, then the 32 of hexagonal axes, 65 in all.
//
// In cubic axes a tetragonal, orthorhombic or monoclinic group has its principal or unique axis
// along z where its class has such a member (else along [110]), a trigonal one its 3-fold axis
// along [111]. In hexagonal axes a class is taken by the member whose elements lie along the
// earliest of [001], [100], [010], [110], [1-10], [120], [210].
//
// Within a family, from the holohedry down to 1: by order, then cubic, tetragonal, hexagonal,
// trigonal, orthorhombic, monoclinic, triclinic, then in the Tables' order of the classes, the
// standard class of a type before its others, which go by name. Worked out once, when first
// asked for.
std::span<const PointGroup> pointGroups();

// The classes of one family, in the same order.
std::span<const PointGroup> pointGroupsOf(const Family& family);

// The group of that name, spelt exactly as the list spells it. Throws std::invalid_argument
// naming the text otherwise.
const PointGroup& findPointGroup(std::string_view name);

// The whole family as a group, m-3m or 6/mmm, made without the search for every subgroup.
const PointGroup& holohedry(const Family& family);

}  // namespace model

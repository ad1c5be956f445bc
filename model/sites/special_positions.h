// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "model/groups/point_group.h"
#include "model/sites/fixed_subspace.h"

namespace model {

// One special position of a point group as the Tables list it: the points whose site groups
// form one class under conjugation by the group, told by one representative site group.
struct SpecialPosition {
    int multiplicity = 0;         // |G| / |site group|
    std::string siteSymmetry;     // oriented in the group's own directions: "m.2m", "4m.m"
    std::string coordinates;      // the representative's points: "x,x,0"
    FixedSubspace subspace;       // the representative's points
    OperationMask siteGroup = 0;  // the representative site group, of the group's family
};

// The group's special positions, from the general position down to the origin: by
// multiplicity, then planes before lines, then by site symmetry and by coordinates in ASCII
// order. Of conjugate site groups the representative is the one whose line or plane the
// Tables write ("0,y,z" in m-3m but "x,0,z" in 4/mmm).
std::vector<SpecialPosition> specialPositions(const PointGroup& group);

}  // namespace model

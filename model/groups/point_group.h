// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "model/family/family.h"
#include "model/groups/point_group_type.h"
#include "model/groups/symmetry_frame.h"

namespace model {

// A point group as a set of one family's operations, with what names and orients it.
struct PointGroup {
    // Unique among the groups of both families and free of spaces: the type's symbol for its
    // standard class ("4/mmm", "6/mmm"), the Tables' oriented symbol for another ("-4m2",
    // "2.mm", "-31m"), or the type with its unique axis where no member of the class has that
    // along z ("2[110]"); a hexagonal-axes name that also names a cubic-axes group ends ":H".
    std::string name;
    PointGroupType type;
    const Family* family = nullptr;
    int conjugates = 0;  // the subgroups of the family in its class under conjugation
    // Whether it is its type's standard class in its family: the one the type's symbol names in
    // cubic axes, the one with its elements along the earliest directions in hexagonal axes.
    bool standard = false;
    // Indices into the family's operations, increasing: the identity first.
    std::vector<int> members;
    OperationMask mask = 0;
    SymmetryFrame frame;  // the directions its oriented symbols use

    int order() const { return static_cast<int>(members.size()); }
    const ExactMatrix& operation(int k) const { return family->operation(members[k]); }
    const OperationFacts& facts(int k) const { return family->facts(members[k]); }
};

}  // namespace model

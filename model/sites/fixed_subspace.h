// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "model/family/family.h"

namespace model {

inline constexpr int kOriginDimension = 0;
inline constexpr int kLineDimension = 1;
inline constexpr int kPlaneDimension = 2;

// The points that every one of a set of a family's operations leaves in place: a subspace
// through the origin, in the family's axes.
struct FixedSubspace {
    int dimension = kOriginDimension;  // up to kDimensions, all of space
    // Directions of the family that span it: the line's own, two in the plane at right angles
    // by the family's order of directions, or the three axes.
    std::vector<ExactVec> basis;
    // A plane's points p are those with row . p = 0; zero for anything else.
    ExactVec row{};
};

// Throws std::invalid_argument for operations that fix a line along none of the family's
// directions or a plane that holds no two of them at right angles.
FixedSubspace fixedSubspace(const Family& family, OperationMask operations);

// The subspace's points as the Tables write a position's coordinates: "x,y,z", "x,x,z",
// "0,y,z", "x,2x,z", "x,-x,0", "0,0,z", "0,0,0".
std::string coordinatesText(const FixedSubspace& subspace);

}  // namespace model

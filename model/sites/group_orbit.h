// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "model/groups/point_group.h"
#include "model/scene_state.h"

namespace model {

// What the orbit of a vector, in the family's axes, under one point group shows. Images are
// compared exactly, which they are since every matrix element is a whole number; negative zero
// equals zero.
struct GroupOrbit {
    std::vector<int> stabiliser;  // indices into the group's members, increasing
    int distinctImages = 0;       // |G| / |stabiliser|
    std::string siteSymmetry;     // oriented in the group's own directions: "m.2m"
    // For each member, the others with the same image, increasing.
    std::vector<std::vector<int>> sameImage;
};

// Throws std::invalid_argument for a v that is not finite.
GroupOrbit groupOrbit(const PointGroup& group, const Vec3& v);

// The image of v, in the family's axes, under one of the family's operations.
Vec3 imageUnder(const Family& family, int operation, const Vec3& v);

// Plain == on the coordinates, so that -0 and 0 are the same point.
bool samePoint(const Vec3& a, const Vec3& b);

// The operations of the set that leave v in place.
OperationMask stabiliserMask(const Family& family, OperationMask group, const Vec3& v);

// As errors name a vector: "(2, 5, 1)".
std::string vectorText(const Vec3& v);

// Throws std::invalid_argument, naming v, unless all three coordinates are finite.
void requireFinite(const Vec3& v);

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "model/groups/point_group.h"
#include "model/scene_state.h"
#include "model/sites/group_orbit.h"

namespace view {

// The chosen point group as the tip tells of it: its name, the table's entry of each of its
// operations, and the orbit of the input vector under it.
struct OrbitUnderGroup {
    std::string groupName;
    std::vector<int> entries;  // in the group's order
    model::GroupOrbit orbit;
};

// The orbit of the scene's input vector under the group.
OrbitUnderGroup orbitUnder(const model::SceneState& state, const model::PointGroup& group);

// The group as the tip names it, with its Schoenflies symbol and, but in cubic axes, its axes:
// "m-3m (Oh)", "6/mmm (D6h, hexagonal axes)".
std::string groupTitle(const model::PointGroup& group);

// What the window says of one entry of the picture, beside its circle and to a screen reader,
// one line each: its number, symbol and sign pattern, the element in words, its matrix as a
// coordinate triplet and its image, the other operations of the group that give the same
// point, and the orbit under the group. A pole says what it projects onto and whether it is
// drawn, and lists the group's operations and the other poles that give its point. A last line
// counts the points behind the eye, when there are any.
std::string pointReadout(const model::SceneState& state, const OrbitUnderGroup& under, int entry,
                         bool polesShown);

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/groups/point_group.h"
#include "model/scene_state.h"
#include "model/sites/special_positions.h"

namespace model {

// A point of the position as a user would type it, as near v as such a point allows: whole
// coordinates of at most four characters each, whose site group under the group is the
// position's representative one, and whose different images stand clearly apart. Throws
// std::invalid_argument for a v that is not finite.
Vec3 pointOnPosition(const PointGroup& group, const SpecialPosition& position, const Vec3& v);

// Whether v lies on the position: its site group is conjugate to the position's.
bool liesOnPosition(const PointGroup& group, const SpecialPosition& position, const Vec3& v);

}  // namespace model

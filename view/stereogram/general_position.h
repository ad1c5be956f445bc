// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "model/groups/point_group.h"
#include "view/stereogram/stereographic_projection.h"

namespace view::stereogram {

// One image of the vector, however many operations give it.
struct MarkImage {
    model::Vec3 point{};          // in the family's axes
    std::vector<int> operations;  // indices into the group's members, increasing
};

// One place of the general position on the page: an image on or above the plane is a dot (on
// the primitive when in the plane), one below an open circle, and both make a dot inside a
// circle.
struct Mark {
    PagePoint at;
    std::optional<MarkImage> dot;
    std::optional<MarkImage> circle;
    bool onPrimitive = false;
    bool holdsVector = false;  // one of its images is the vector itself, the identity's
};

// The orbit of v (in the family's axes) under the group, one mark per place, in the order of
// the first operation reaching each. The zero vector gives no marks: all its images are the
// origin, which has no direction to project. Throws std::invalid_argument for a vector that is
// not finite.
std::vector<Mark> generalPosition(const model::PointGroup& group, const model::Vec3& v);

// The lowest operation that gives one of the mark's images.
int lowestOperation(const Mark& mark);

}  // namespace view::stereogram

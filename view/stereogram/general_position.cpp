// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/stereogram/general_position.h"

#include <algorithm>
#include <cmath>

#include "model/sites/group_orbit.h"

namespace view::stereogram {
namespace {

// Images of one vector under the operations have one length, and the third axis of every family
// is normal to the plane of projection, so images with the same first two coordinates and
// |third| project to one place; plain == makes -0 and 0 the same.
bool samePlace(const model::Vec3& a, const model::Vec3& b) {
    return a[0] == b[0] && a[1] == b[1] && std::abs(a[2]) == std::abs(b[2]);
}

const model::Vec3& pointOf(const Mark& mark) {
    return mark.dot ? mark.dot->point : mark.circle->point;
}

void addImage(Mark& mark, const model::Vec3& image, int op) {
    std::optional<MarkImage>& part = image[2] < 0 ? mark.circle : mark.dot;
    if (!part) {
        part = MarkImage{image, {}};
    }
    part->operations.push_back(op);
}

}  // namespace

std::vector<Mark> generalPosition(const model::PointGroup& group, const model::Vec3& v) {
    model::requireFinite(v);
    if (v == model::Vec3{}) {
        return {};
    }
    std::vector<Mark> marks;
    for (int i = 0; i < group.order(); ++i) {
        const model::Vec3 image = model::imageUnder(*group.family, group.members[i], v);
        auto mark = std::find_if(marks.begin(), marks.end(),
                                 [&](const Mark& m) { return samePlace(pointOf(m), image); });
        if (mark == marks.end()) {
            const ProjectedDirection projected = *project(group.family->cartesian(image));
            Mark fresh;
            fresh.at = projected.at;
            fresh.onPrimitive = projected.hemisphere == Hemisphere::Equator;
            mark = marks.insert(marks.end(), fresh);
        }
        addImage(*mark, image, i);
        mark->holdsVector = mark->holdsVector || image == v;
    }
    return marks;
}

int lowestOperation(const Mark& mark) {
    if (!mark.dot || !mark.circle) {
        return (mark.dot ? mark.dot : mark.circle)->operations.front();
    }
    return std::min(mark.dot->operations.front(), mark.circle->operations.front());
}

}  // namespace view::stereogram

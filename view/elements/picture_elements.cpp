// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/elements/picture_elements.h"

#include <algorithm>

#include "view/vec3_arithmetic.h"

namespace view {

PictureElements pictureElements(const model::PointGroup& group,
                                const stereogram::StereogramElements& elements) {
    const model::Family& family = *group.family;
    PictureElements placed;
    for (const stereogram::AxisElement& axis : elements.axes) {
        placed.axes.push_back({unit(family.cartesian(axis.direction)), axis.symbols.front().look});
    }
    for (const stereogram::MirrorElement& mirror : elements.mirrors) {
        placed.mirrorNormals.push_back(unit(family.cartesian(mirror.normal)));
    }
    placed.centre = elements.centre.has_value();
    placed.elementOf = elements.elementOf;
    return placed;
}

stereogram::ElementRef elementOfEntry(const PictureElements& elements,
                                      const model::PointGroup& group, int entry) {
    const auto member = std::find(group.members.begin(), group.members.end(), entry);
    if (member == group.members.end()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(member - group.members.begin());
    return index < elements.elementOf.size() ? elements.elementOf[index] : stereogram::ElementRef{};
}

}  // namespace view

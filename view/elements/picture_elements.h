// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "model/groups/point_group.h"
#include "view/stereogram/stereogram_elements.h"

namespace view {

// An axis through the centre: its unit direction, Cartesian and unturned, and its symbol.
struct ElementAxis {
    model::Vec3 direction{};
    stereogram::SymbolLook look;
};

// The symmetry elements of a point group as the picture places them in space: the stereogram's
// own, each as a Cartesian unit direction.
struct PictureElements {
    std::vector<ElementAxis> axes;
    std::vector<model::Vec3> mirrorNormals;
    bool centre = false;
    // Each operation's own element, by the group's indices, as the stereogram's elements tell.
    std::vector<stereogram::ElementRef> elementOf;
};

PictureElements pictureElements(const model::PointGroup& group,
                                const stereogram::StereogramElements& elements);

// The element of the table's entry under the group; none for the identity, a pole or an entry
// outside the group.
stereogram::ElementRef elementOfEntry(const PictureElements& elements,
                                      const model::PointGroup& group, int entry);

}  // namespace view

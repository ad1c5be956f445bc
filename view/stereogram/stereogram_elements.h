// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "model/groups/point_group.h"
#include "view/stereogram/axis_symbol.h"
#include "view/stereogram/mirror_trace.h"

namespace view::stereogram {

// Where an axis symbol stands: at the centre (the axis along z), on the primitive (a horizontal
// axis, drawn at both ends) or inside it (an inclined axis, where it meets the upper hemisphere).
enum class SymbolPlace { Centre, Primitive, Inside };

struct AxisSymbol {
    SymbolKind kind = SymbolKind::TwoFold;
    SymbolLook look;
    SymbolPlace place = SymbolPlace::Centre;
    PagePoint at;
    double angle = 0;  // see symbolAngle()
};

// Operations are indices into the group's members, increasing; directions are in the family's
// axes, in the Tables' sign.
struct MirrorElement {
    model::ExactVec normal{};
    MirrorTrace trace;
    std::vector<int> operations;
};

struct AxisElement {
    model::ExactVec direction{};
    std::vector<AxisSymbol> symbols;
    std::vector<int> operations;  // its rotations and rotoinversions; the mirror normal to it is
                                  // the mirror's own
};

struct CentreElement {
    AxisSymbol symbol;  // the small open circle at the centre
    // Whether that circle is drawn by itself: not when the symbol at the centre (2/m, 4/m or -3)
    // already carries it, since the centre of inversion is the centre of the stereogram.
    bool drawnAlone = true;
    std::vector<int> operations;  // the inversion
};

enum class ElementKind { None, Mirror, Axis, Centre };

// One element of a StereogramElements: an index into its mirrors or axes, or its centre.
struct ElementRef {
    ElementKind kind = ElementKind::None;
    int index = 0;

    bool operator==(const ElementRef&) const = default;
};

// What a stereogram draws of the symmetry elements of a point group, computed once per group.
struct StereogramElements {
    // The primitive, the coordinate planes' traces, the diagonals', ordered by shape, then by
    // direction as the axes are.
    std::vector<MirrorElement> mirrors;
    // By place (centre, primitive, inside), the higher fold first, then the directions along the
    // axes before the others.
    std::vector<AxisElement> axes;
    std::optional<CentreElement> centre;
    // A mirror normal to z makes the primitive a heavy line; otherwise it is a thin circle.
    bool heavyPrimitive = false;
    // Each operation's own element, by the group's indices; None for the identity.
    std::vector<ElementRef> elementOf;
};

// The elements of the group, from the facts its family worked out for its operations.
StereogramElements stereogramElements(const model::PointGroup& group);

}  // namespace view::stereogram

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "view/stereogram/axis_symbol.h"

namespace view::stereogram {

// A corner of a symbol's outline, and how the side that reaches it from the corner before runs:
// straight, or as a quadratic curve about its control point.
struct FormCorner {
    PagePoint at;
    std::optional<PagePoint> control;
};

// One closed outline of a symbol about its place, unturned, in fractions of the primitive's
// radius, right and down positive: a circle of its radius, else through its corners in order,
// the last side running back to the first corner; nothing when it has neither. The stereogram
// and the picture draw the same outlines, each in its own way.
struct SymbolForm {
    double circleRadius = 0;
    std::vector<FormCorner> corners;

    bool empty() const { return circleRadius <= 0 && corners.empty(); }
};

// A lens along the angle, a triangle or a hexagon pointing a corner along it, a square with a
// side facing along it, or the small circle of the centre.
SymbolForm bodyForm(SymbolShape shape);

// What stands inside the symbol: the small circle of 2/m, 4/m, 6/m and -3, the lens of -4, the
// triangle of -6; nothing for the others.
SymbolForm insetForm(SymbolInset inset);

}  // namespace view::stereogram

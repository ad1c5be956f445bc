// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>

#include "ui/stereogram/stereogram_frame.h"
#include "view/stereogram/stereogram_elements.h"

namespace ui {

// How far a symbol is grown about where it stands, its body and what stands inside it each by
// a factor of its own: 1 for the Tables' size.
struct SymbolGrowth {
    double body = 1;
    double inset = 1;

    bool operator==(const SymbolGrowth&) const = default;
};

// The outline of the symbol's shape where it stands, turned by its angle: a lens along the
// angle, a triangle or a hexagon pointing a corner along it, a square with a side facing along
// it, or the small circle of the centre.
QPainterPath symbolOutline(const StereogramFrame& frame, const view::stereogram::AxisSymbol& symbol,
                           double growth = 1);

// The outline of what stands inside the symbol: the small circle of 2/m, 4/m, 6/m and -3, the
// lens of -4, the triangle of -6; empty for the others.
QPainterPath insetOutline(const StereogramFrame& frame, const view::stereogram::AxisSymbol& symbol,
                          double growth = 1);

// The growth at which the symbol frames an image drawn on it that covers a disc of `reach` about
// its place (fractions of the primitive's radius): what stands inside grows until it shows past
// the disc, and the body until it shows all round the disc and round what stands inside. Worked
// out from the outlines themselves, so that it holds for every shape.
SymbolGrowth growthAround(const view::stereogram::AxisSymbol& symbol, double reach);

}  // namespace ui

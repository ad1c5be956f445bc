// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>

#include "ui/stereogram/stereogram_frame.h"
#include "view/stereogram/stereogram_elements.h"

namespace ui {

// The farthest any symbol reaches from where it stands, as a fraction of the primitive's
// radius: the triangle's corner.
inline constexpr double kSymbolReach = 0.085;

// The outline of the symbol's shape where it stands, turned by its angle: a lens along the
// angle, a triangle or a hexagon pointing a corner along it, a square with a side facing along
// it, or the small circle of the centre.
QPainterPath symbolOutline(const StereogramFrame& frame,
                           const view::stereogram::AxisSymbol& symbol);

// The outline of what stands inside the symbol: the small circle of 2/m, 4/m, 6/m and -3, the
// lens of -4, the triangle of -6; empty for the others.
QPainterPath insetOutline(const StereogramFrame& frame, const view::stereogram::AxisSymbol& symbol);

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "view/stereogram/axis_symbol.h"

namespace view::stereogram {

// A symbol's shape and what stands inside it, as the stereogram draws them, each a closed
// polygon in fractions of the primitive's radius about the symbol's place, right and down
// positive, turned by the angle from right toward down; a lens's curves are followed in short
// straight pieces. The inset is empty where the symbol has none.
struct SymbolPolygons {
    std::vector<PagePoint> shape;
    std::vector<PagePoint> inset;
};

SymbolPolygons symbolPolygons(const SymbolLook& look, double angle);

}  // namespace view::stereogram

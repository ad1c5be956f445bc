// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "model/groups/axis_content.h"
#include "view/stereogram/stereographic_projection.h"

namespace view::stereogram {

// The Tables' graphical symbols of the axes of the point groups, and of the centre.
enum class SymbolKind {
    TwoFold,          // 2: a filled lens
    TwoOverM,         // 2/m: a filled lens with a small open circle in it
    ThreeFold,        // 3: a filled triangle
    ThreeBar,         // -3: a filled triangle with a small open circle in it
    FourFold,         // 4: a filled square
    FourOverM,        // 4/m: a filled square with a small open circle in it
    FourBar,          // -4: an open square with a filled lens in it
    SixFold,          // 6: a filled hexagon
    SixOverM,         // 6/m: a filled hexagon with a small open circle in it
    SixBar,           // -6: an open hexagon with a filled triangle in it
    InversionCentre,  // -1 at the centre: a small open circle
};

enum class SymbolShape { Lens, Triangle, Square, Hexagon, Circle };
// An inset lens or triangle lies along the symbol's angle.
enum class SymbolInset { None, OpenCircle, Lens, Triangle };

struct SymbolLook {
    SymbolShape shape = SymbolShape::Lens;
    bool filled = true;
    SymbolInset inset = SymbolInset::None;
};

SymbolLook lookOf(SymbolKind kind);

// The order of the rotation part: 2, 3, 4 or 6; 1 for the centre.
int foldOf(SymbolKind kind);

// The symbol of an axis from what the group holds along it: that of the largest cyclic group
// along it, so 6 with a mirror normal makes 6/m (which holds -6 and -3), 3 with a mirror normal
// makes -6, 4 with one makes 4/m (which holds -4), -4 with 2 makes -4, and 3 with -3 makes -3.
// None where it holds neither a rotation nor a rotoinversion.
std::optional<SymbolKind> axisSymbolKind(const model::AxisContent& along);

// The angle a symbol is turned by where it stands, in radians from right toward down: a lens
// lies along the radius through it (the great circle through its axis and the centre), a square
// turns a side to face along that radius, and a triangle points a corner at the centre; so each
// shares its mirror lines with the great circles of the elements through its point. At the
// centre every symbol keeps the page's own axes: a lens lies left to right, a square's sides run
// along x and y, a triangle points a corner right, a hexagon points corners left and right.
double symbolAngle(SymbolShape shape, const PagePoint& at);

}  // namespace view::stereogram

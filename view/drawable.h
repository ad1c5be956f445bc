// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "view/drawing_surface.h"
#include "view/projection.h"

namespace view {

// Positions are handed to the surface as single-precision twips; this far out (about 700
// inches) nothing is visible any more, and a painter still takes the numbers.
inline constexpr double kDrawableLimit = 1e6;

// A circle's centre as the surface may take it; none when the position is not finite.
std::optional<ScreenPoint> drawableCentre(ScreenPoint centre);

// The line from a point to the surface's centre, its far end moved along the line to within
// the drawable limit; none when the point is not finite.
std::optional<std::pair<ScreenPoint, ScreenPoint>> drawableLine(ScreenPoint from, ScreenPoint to);

// A small circle about a drawable centre as the corners of a polygon, for a filled one.
std::vector<SurfacePoint> circleCorners(ScreenPoint centre, double radius);

}  // namespace view

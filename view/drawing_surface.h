// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>

#include "model/colour.h"

namespace view {

// A corner of a polygon on the surface, in twips.
struct SurfacePoint {
    float x;
    float y;

    bool operator==(const SurfacePoint&) const = default;
};

// How a polygon is painted: its inside in `fill` at `fillOpacity` (0 leaves it empty, 1 hides
// what is beneath), then its outline in `outline`.
struct PolygonLook {
    model::ColourValue outline;
    model::ColourValue fill;
    float fillOpacity;

    bool operator==(const PolygonLook&) const = default;
};

// What the picture asks of the surface it draws on: measures in twips from the top-left
// corner of the interior, as single-precision reals, colours as colour values.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void clear() = 0;
    virtual float outerWidth() const = 0;
    virtual float outerHeight() const = 0;
    virtual void circle(float x, float y, float radius, model::ColourValue colour) = 0;
    virtual void line(float x1, float y1, float x2, float y2, model::ColourValue colour) = 0;
    // A closed polygon through the corners, in order.
    virtual void polygon(std::span<const SurfacePoint> corners, const PolygonLook& look) = 0;
    // A line of text (UTF-8) centred on (x, y), its font `height` twips tall.
    virtual void text(float x, float y, float height, const std::string& text,
                      model::ColourValue colour) = 0;
};

}  // namespace view

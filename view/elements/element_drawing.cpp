// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/elements/element_drawing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "view/drawable.h"
#include "view/nearest_depth.h"
#include "view/stereogram/symbol_polygons.h"
#include "view/vec3_arithmetic.h"

namespace view {
namespace {

using stereogram::ElementKind;
using stereogram::ElementRef;

constexpr double kFullTurn = 2 * std::numbers::pi;
// The disc's plane is spanned from the coordinate axis least along its normal.
constexpr double kAlongNormal = 0.5;

struct Ink {
    model::ColourValue colour;
    float fillOpacity;
};

std::vector<SurfacePoint> onSurface(const std::vector<ScreenPoint>& corners) {
    std::vector<SurfacePoint> placed;
    for (const ScreenPoint& corner : corners) {
        if (const auto at = drawableCentre(corner)) {
            placed.push_back({static_cast<float>(at->x), static_cast<float>(at->y)});
        }
    }
    return placed;
}

void drawPolygon(const std::vector<ScreenPoint>& corners, const PolygonLook& look,
                 DrawingSurface& surface) {
    const std::vector<SurfacePoint> placed = onSurface(corners);
    if (placed.size() == corners.size() && !placed.empty()) {
        surface.polygon(placed, look);
    }
}

// Two unit vectors that span the plane normal to `normal`.
std::pair<model::Vec3, model::Vec3> planeSpan(const model::Vec3& normal) {
    const model::Vec3 across =
        std::abs(normal[0]) < kAlongNormal ? model::Vec3{1, 0, 0} : model::Vec3{0, 1, 0};
    const model::Vec3 u = unit(cross(normal, across));
    return {u, cross(normal, u)};
}

void drawMirror(const model::Vec3& normal, double radius, const Ink& ink, const Axes& turned,
                const Projection& projection, DrawingSurface& surface) {
    const auto [u, w] = planeSpan(normal);
    std::vector<model::Vec3> rim;
    for (int k = 0; k < kDiscPieces; ++k) {
        const double angle = kFullTurn * k / kDiscPieces;
        rim.push_back(turnedAs(
            turned, sum(scaled(u, radius * std::cos(angle)), scaled(w, radius * std::sin(angle)))));
    }
    std::vector<ScreenPoint> corners;
    for (const model::Vec3& p : drawnPart(rim)) {
        corners.push_back(projection.place(p));
    }
    drawPolygon(corners, {ink.colour, ink.colour, ink.fillOpacity}, surface);
}

// The symbol's polygons about `at`, in twips.
std::vector<ScreenPoint> placedOutline(const std::vector<stereogram::PagePoint>& outline,
                                       ScreenPoint at) {
    std::vector<ScreenPoint> corners;
    for (const stereogram::PagePoint& p : outline) {
        corners.push_back({at.x + kSymbolScale * p.right, at.y + kSymbolScale * p.down});
    }
    return corners;
}

// Filled in the ink, or open on the picture's black; an open inset circle likewise.
void drawSymbol(const stereogram::SymbolLook& look, ScreenPoint at, ScreenPoint centre,
                model::ColourValue colour, DrawingSurface& surface) {
    const double angle = stereogram::symbolAngle(look.shape, {at.x - centre.x, at.y - centre.y});
    const stereogram::SymbolPolygons polygons = stereogram::symbolPolygons(look, angle);
    drawPolygon(placedOutline(polygons.shape, at),
                {colour, look.filled ? colour : kElementPaper, 1}, surface);
    if (!polygons.inset.empty()) {
        const bool open = look.inset == stereogram::SymbolInset::OpenCircle;
        drawPolygon(placedOutline(polygons.inset, at), {colour, open ? kElementPaper : colour, 1},
                    surface);
    }
}

// The axis's two ends, where the view has turned them.
std::array<model::Vec3, 2> turnedEnds(const ElementAxis& axis, double reach, const Axes& turned) {
    return {turnedAs(turned, scaled(axis.direction, reach)),
            turnedAs(turned, scaled(axis.direction, -reach))};
}

void drawAxisLine(const ElementAxis& axis, double reach, model::ColourValue colour,
                  const Axes& turned, const Projection& projection, ScreenPoint centre,
                  DrawingSurface& surface) {
    for (const model::Vec3& end : turnedEnds(axis, reach, turned)) {
        if (const auto ends = drawableLine(projection.place(drawnEnd({}, end)), centre)) {
            surface.line(static_cast<float>(ends->first.x), static_cast<float>(ends->first.y),
                         static_cast<float>(ends->second.x), static_cast<float>(ends->second.y),
                         colour);
        }
    }
}

void drawAxisSymbols(const ElementAxis& axis, double reach, model::ColourValue colour,
                     const Axes& turned, const Projection& projection, ScreenPoint centre,
                     DrawingSurface& surface) {
    for (const model::Vec3& end : turnedEnds(axis, reach, turned)) {
        if (!reachesTheEye(end)) {
            drawSymbol(axis.look, projection.place(end), centre, colour, surface);
        }
    }
}

void drawCentre(ScreenPoint centre, model::ColourValue colour, DrawingSurface& surface) {
    surface.polygon(circleCorners(centre, kCentreCircleRadius), {colour, kElementPaper, 1});
}

bool isLit(const ElementsDrawn& drawn, ElementKind kind, std::size_t index) {
    return drawn.lit.kind == kind && static_cast<std::size_t>(drawn.lit.index) == index;
}

}  // namespace

void drawElements(const PictureElements& elements, const ElementsDrawn& drawn, const Axes& turned,
                  const Projection& projection, ScreenPoint centre, DrawingSurface& surface) {
    const double mirrorRadius = kMirrorReach * drawn.orbitRadius;
    const double axisReach = kAxisReach * drawn.orbitRadius;
    const Ink dim{kMirrorColour, kMirrorFillOpacity};
    const Ink lit{drawn.highlight, kLitMirrorFillOpacity};
    const auto& mirrors = elements.mirrorNormals;
    const auto& axes = elements.axes;
    if (drawn.all) {
        for (std::size_t i = 0; i < mirrors.size(); ++i) {
            if (!isLit(drawn, ElementKind::Mirror, i)) {
                drawMirror(mirrors[i], mirrorRadius, dim, turned, projection, surface);
            }
        }
        for (std::size_t i = 0; i < axes.size(); ++i) {
            if (!isLit(drawn, ElementKind::Axis, i)) {
                drawAxisLine(axes[i], axisReach, kElementColour, turned, projection, centre,
                             surface);
            }
        }
        for (std::size_t i = 0; i < axes.size(); ++i) {
            if (!isLit(drawn, ElementKind::Axis, i)) {
                drawAxisSymbols(axes[i], axisReach, kElementColour, turned, projection, centre,
                                surface);
            }
        }
    }
    const bool centreLit = drawn.lit.kind == ElementKind::Centre;
    if (elements.centre && drawn.all && !centreLit) {
        drawCentre(centre, kElementColour, surface);
    }
    const auto litIndex = static_cast<std::size_t>(drawn.lit.index);
    if (drawn.lit.kind == ElementKind::Mirror && litIndex < mirrors.size()) {
        drawMirror(mirrors[litIndex], mirrorRadius, lit, turned, projection, surface);
    } else if (drawn.lit.kind == ElementKind::Axis && litIndex < axes.size()) {
        drawAxisLine(axes[litIndex], axisReach, lit.colour, turned, projection, centre, surface);
        drawAxisSymbols(axes[litIndex], axisReach, lit.colour, turned, projection, centre, surface);
    } else if (elements.centre && centreLit) {
        drawCentre(centre, lit.colour, surface);
    }
}

double orbitRadius(const model::Vec3& cartesianVector) {
    const double radius = length(cartesianVector);
    return radius > 0 && std::isfinite(radius) ? radius : 1;
}

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/stereogram/symbol_polygons.h"

#include <cmath>
#include <numbers>

#include "view/stereogram/symbol_forms.h"

namespace view::stereogram {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// Straight pieces along each curved side, and around a circle.
constexpr int kCurvePieces = 12;
constexpr int kCirclePieces = 24;

using Polygon = std::vector<PagePoint>;

// A quadratic curve's point at s, from its ends and its control point.
PagePoint onCurve(const PagePoint& from, const PagePoint& control, const PagePoint& to, double s) {
    const double a = (1 - s) * (1 - s);
    const double b = 2 * s * (1 - s);
    const double c = s * s;
    return {a * from.right + b * control.right + c * to.right,
            a * from.down + b * control.down + c * to.down};
}

// Each corner, and before it the curve that reaches it followed in short straight pieces.
Polygon flattened(const SymbolForm& form) {
    Polygon corners;
    if (form.circleRadius > 0) {
        for (int k = 0; k < kCirclePieces; ++k) {
            const double angle = kFullTurn * k / kCirclePieces;
            corners.push_back(
                {form.circleRadius * std::cos(angle), form.circleRadius * std::sin(angle)});
        }
        return corners;
    }
    const std::size_t count = form.corners.size();
    for (std::size_t k = 0; k < count; ++k) {
        const FormCorner& from = form.corners[(k + count - 1) % count];
        const FormCorner& to = form.corners[k];
        if (to.control) {
            for (int piece = 1; piece < kCurvePieces; ++piece) {
                corners.push_back(onCurve(from.at, *to.control, to.at,
                                          static_cast<double>(piece) / kCurvePieces));
            }
        }
        corners.push_back(to.at);
    }
    return corners;
}

Polygon turned(Polygon corners, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (PagePoint& p : corners) {
        p = {c * p.right - s * p.down, s * p.right + c * p.down};
    }
    return corners;
}

}  // namespace

SymbolPolygons symbolPolygons(const SymbolLook& look, double angle) {
    return {turned(flattened(bodyForm(look.shape)), angle),
            turned(flattened(insetForm(look.inset)), angle)};
}

}  // namespace view::stereogram

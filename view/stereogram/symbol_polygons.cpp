// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/stereogram/symbol_polygons.h"

#include <cmath>
#include <numbers>

#include "view/stereogram/symbol_measures.h"

namespace view::stereogram {
namespace {

using namespace symbol_measures;

constexpr double kFullTurn = 2 * std::numbers::pi;
// Straight pieces along each of a lens's two curves, and around a small circle.
constexpr int kLensPieces = 12;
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

// Along the angle: two curves bulging to either side, as the stereogram's lens.
Polygon lens(double length, double halfWidth) {
    const PagePoint left{-length / 2, 0};
    const PagePoint right{length / 2, 0};
    Polygon corners;
    for (int k = 0; k < kLensPieces; ++k) {
        corners.push_back(
            onCurve(left, {0, -2 * halfWidth}, right, static_cast<double>(k) / kLensPieces));
    }
    for (int k = 0; k < kLensPieces; ++k) {
        corners.push_back(
            onCurve(right, {0, 2 * halfWidth}, left, static_cast<double>(k) / kLensPieces));
    }
    return corners;
}

// A corner points along the angle.
Polygon regularPolygon(int cornerCount, double radius) {
    Polygon corners;
    for (int k = 0; k < cornerCount; ++k) {
        const double angle = kFullTurn * k / cornerCount;
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return corners;
}

// Its sides face along the angle and across it.
Polygon square() {
    const double h = kSquareHalfSide;
    return {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
}

Polygon shapeOf(SymbolShape shape) {
    switch (shape) {
        case SymbolShape::Lens:
            return lens(kLensLength, kLensHalfWidth);
        case SymbolShape::Triangle:
            return regularPolygon(kTriangleCorners, kTriangleRadius);
        case SymbolShape::Square:
            return square();
        case SymbolShape::Hexagon:
            return regularPolygon(kHexagonCorners, kHexagonRadius);
        case SymbolShape::Circle:
            return regularPolygon(kCirclePieces, kSmallCircleRadius);
    }
    return {};
}

Polygon insetOf(SymbolInset inset) {
    switch (inset) {
        case SymbolInset::None:
            return {};
        case SymbolInset::OpenCircle:
            return regularPolygon(kCirclePieces, kSmallCircleRadius);
        case SymbolInset::Lens:
            return lens(kInsetLensLength, kInsetLensHalfWidth);
        case SymbolInset::Triangle:
            return regularPolygon(kTriangleCorners, kInsetTriangleRadius);
    }
    return {};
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
    return {turned(shapeOf(look.shape), angle), turned(insetOf(look.inset), angle)};
}

}  // namespace view::stereogram

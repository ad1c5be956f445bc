// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/stereogram/symbol_forms.h"

#include <cmath>
#include <numbers>

namespace view::stereogram {
namespace {

// Sizes as fractions of the primitive's radius. A quadratic curve bulges half as far as its
// control point, so a lens's control points stand at twice its half width.
constexpr double kLensLength = 0.14;
constexpr double kLensHalfWidth = 0.035;
constexpr double kTriangleRadius = 0.085;
constexpr double kSquareHalfSide = 0.055;
constexpr double kSmallCircleRadius = 0.02;
constexpr double kInsetLensLength = 0.08;
constexpr double kInsetLensHalfWidth = 0.02;
constexpr double kHexagonRadius = 0.075;
constexpr double kInsetTriangleRadius = 0.045;
constexpr int kTriangleCorners = 3;
constexpr int kHexagonCorners = 6;

// From its left tip, curving up to its right tip and down back to the left one.
SymbolForm lens(double length, double halfWidth) {
    return {0,
            {{{-length / 2, 0}, PagePoint{0, 2 * halfWidth}},
             {{length / 2, 0}, PagePoint{0, -2 * halfWidth}}}};
}

// A corner points along the angle.
SymbolForm regularPolygon(int cornerCount, double radius) {
    SymbolForm form;
    for (int k = 0; k < cornerCount; ++k) {
        const double angle = 2 * std::numbers::pi * k / cornerCount;
        form.corners.push_back({{radius * std::cos(angle), radius * std::sin(angle)}, {}});
    }
    return form;
}

// From its top-left corner, clockwise on the page.
SymbolForm square() {
    const double h = kSquareHalfSide;
    return {0, {{{-h, -h}, {}}, {{h, -h}, {}}, {{h, h}, {}}, {{-h, h}, {}}}};
}

SymbolForm smallCircle() {
    return {kSmallCircleRadius, {}};
}

}  // namespace

SymbolForm bodyForm(SymbolShape shape) {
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
            return smallCircle();
    }
    return {};
}

SymbolForm insetForm(SymbolInset inset) {
    switch (inset) {
        case SymbolInset::None:
            return {};
        case SymbolInset::OpenCircle:
            return smallCircle();
        case SymbolInset::Lens:
            return lens(kInsetLensLength, kInsetLensHalfWidth);
        case SymbolInset::Triangle:
            return regularPolygon(kTriangleCorners, kInsetTriangleRadius);
    }
    return {};
}

}  // namespace view::stereogram

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/axis_symbol_shape.h"

#include <QTransform>
#include <array>
#include <cmath>
#include <numbers>

#include "view/stereogram/symbol_measures.h"

namespace ui {
namespace {

using view::stereogram::AxisSymbol;
using view::stereogram::SymbolInset;
using view::stereogram::SymbolShape;

using namespace view::stereogram::symbol_measures;

QPainterPath lens(double length, double halfWidth) {
    QPainterPath path;
    path.moveTo(-length / 2, 0);
    path.quadTo(0, -2 * halfWidth, length / 2, 0);
    path.quadTo(0, 2 * halfWidth, -length / 2, 0);
    path.closeSubpath();
    return path;
}

// A corner points along the symbol's angle.
QPainterPath regularPolygon(int cornerCount, double radius) {
    QPolygonF corners;
    for (int k = 0; k < cornerCount; ++k) {
        const double angle = 2 * std::numbers::pi * k / cornerCount;
        corners << QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath square() {
    QPainterPath path;
    path.addRect(-kSquareHalfSide, -kSquareHalfSide, 2 * kSquareHalfSide, 2 * kSquareHalfSide);
    return path;
}

QPainterPath smallCircle() {
    QPainterPath path;
    path.addEllipse(QPointF(), kSmallCircleRadius, kSmallCircleRadius);
    return path;
}

// From the symbol's own measures, in fractions of the radius about its place, to the device.
QPainterPath placed(const QPainterPath& shape, const StereogramFrame& frame,
                    const AxisSymbol& symbol) {
    const QPointF at = frame.at(symbol.at);
    QTransform transform;
    transform.translate(at.x(), at.y());
    // Qt turns from right toward down, as the page's angles go.
    transform.rotateRadians(symbol.angle);
    transform.scale(frame.radius, frame.radius);
    return transform.map(shape);
}

}  // namespace

QPainterPath symbolOutline(const StereogramFrame& frame, const AxisSymbol& symbol) {
    switch (symbol.look.shape) {
        case SymbolShape::Lens:
            return placed(lens(kLensLength, kLensHalfWidth), frame, symbol);
        case SymbolShape::Triangle:
            return placed(regularPolygon(kTriangleCorners, kTriangleRadius), frame, symbol);
        case SymbolShape::Square:
            return placed(square(), frame, symbol);
        case SymbolShape::Hexagon:
            return placed(regularPolygon(kHexagonCorners, kHexagonRadius), frame, symbol);
        case SymbolShape::Circle:
            return placed(smallCircle(), frame, symbol);
    }
    return {};
}

QPainterPath insetOutline(const StereogramFrame& frame, const AxisSymbol& symbol) {
    switch (symbol.look.inset) {
        case SymbolInset::None:
            return {};
        case SymbolInset::OpenCircle:
            return placed(smallCircle(), frame, symbol);
        case SymbolInset::Lens:
            return placed(lens(kInsetLensLength, kInsetLensHalfWidth), frame, symbol);
        case SymbolInset::Triangle:
            return placed(regularPolygon(kTriangleCorners, kInsetTriangleRadius), frame, symbol);
    }
    return {};
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/axis_symbol_shape.h"

#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "view/stereogram/symbol_forms.h"

namespace ui {
namespace {

using view::stereogram::AxisSymbol;
using view::stereogram::FormCorner;
using view::stereogram::SymbolForm;
using view::stereogram::SymbolInset;
using view::stereogram::SymbolShape;

// The least of a body that shows round what it frames, as the Tables' 2/m and -4 show round
// their insets; and how far an inset shows past an image it frames: an open circle's paper, a
// lens's tips.
constexpr double kBodyShowing = 0.015;
constexpr double kInsetShowing = 0.012;
// The scale at which an outline is flattened to find its span: the primitive's radius 10000.
constexpr double kFlattenedSize = 10000;

QPointF pointOf(const view::stereogram::PagePoint& p) {
    return {p.right, p.down};
}

// The view's outline as a path, its curves kept as curves.
QPainterPath pathOf(const SymbolForm& form) {
    QPainterPath path;
    if (form.circleRadius > 0) {
        path.addEllipse(QPointF(), form.circleRadius, form.circleRadius);
        return path;
    }
    if (form.corners.empty()) {
        return path;
    }
    path.moveTo(pointOf(form.corners.front().at));
    for (std::size_t k = 1; k <= form.corners.size(); ++k) {
        const FormCorner& corner = form.corners[k % form.corners.size()];
        if (corner.control) {
            path.quadTo(pointOf(*corner.control), pointOf(corner.at));
        } else {
            path.lineTo(pointOf(corner.at));
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath bodyShape(SymbolShape shape) {
    return pathOf(view::stereogram::bodyForm(shape));
}

QPainterPath insetShape(SymbolInset inset) {
    return pathOf(view::stereogram::insetForm(inset));
}

// How near to its centre and how far from it an outline about the origin runs.
struct OutlineSpan {
    double nearest = 0;
    double farthest = 0;
};

// Along the outline as flattened into a polygon: the nearest point of each side, the farthest
// corner. Curves are flattened to within a fixed length, so the outline is flattened as large.
OutlineSpan spanOf(const QPainterPath& outline) {
    const QPolygonF corners =
        outline.toFillPolygon(QTransform::fromScale(kFlattenedSize, kFlattenedSize));
    OutlineSpan span{std::numeric_limits<double>::infinity(), 0};
    for (qsizetype k = 0; k < corners.size(); ++k) {
        const QPointF a = corners[k];
        const QPointF b = corners[(k + 1) % corners.size()];
        const QPointF side = b - a;
        const double length = QPointF::dotProduct(side, side);
        const double t =
            length > 0 ? std::clamp(-QPointF::dotProduct(a, side) / length, 0.0, 1.0) : 0.0;
        const QPointF nearest = a + t * side;
        span.nearest = std::min(span.nearest, std::hypot(nearest.x(), nearest.y()));
        span.farthest = std::max(span.farthest, std::hypot(a.x(), a.y()));
    }
    span.nearest /= kFlattenedSize;
    span.farthest /= kFlattenedSize;
    return span;
}

// From the symbol's own measures, in fractions of the radius about its place, to the device.
QPainterPath placed(const QPainterPath& shape, const StereogramFrame& frame,
                    const AxisSymbol& symbol, double growth) {
    const QPointF at = frame.at(symbol.at);
    QTransform transform;
    transform.translate(at.x(), at.y());
    // Qt turns from right toward down, as the page's angles go.
    transform.rotateRadians(symbol.angle);
    transform.scale(frame.radius * growth, frame.radius * growth);
    return transform.map(shape);
}

}  // namespace

QPainterPath symbolOutline(const StereogramFrame& frame, const AxisSymbol& symbol, double growth) {
    return placed(bodyShape(symbol.look.shape), frame, symbol, growth);
}

QPainterPath insetOutline(const StereogramFrame& frame, const AxisSymbol& symbol, double growth) {
    return placed(insetShape(symbol.look.inset), frame, symbol, growth);
}

SymbolGrowth growthAround(const AxisSymbol& symbol, double reach) {
    SymbolGrowth growth;
    // What the body must show round: the image, and the inset where there is one.
    double framed = reach;
    const QPainterPath inset = insetShape(symbol.look.inset);
    if (!inset.isEmpty()) {
        const double farthest = spanOf(inset).farthest;
        growth.inset = std::max(1.0, (reach + kInsetShowing) / farthest);
        framed = std::max(framed, farthest * growth.inset);
    }
    growth.body =
        std::max(1.0, (framed + kBodyShowing) / spanOf(bodyShape(symbol.look.shape)).nearest);
    return growth;
}

}  // namespace ui

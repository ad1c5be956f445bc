// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/stereogram_highlight.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/stereogram/axis_symbol_shape.h"
#include "ui/stereogram/stereogram_painting.h"

namespace ui {
namespace {

using view::stereogram::AxisSymbol;
using view::stereogram::ElementKind;
using view::stereogram::ElementRef;

// The ring that makes the inspected image easy to find, as fractions of the primitive's radius.
constexpr double kHaloRadius = 0.065;
constexpr double kHaloLine = 0.008;
// A highlight is drawn a hair wider than what it covers, so that no dark edge shows.
constexpr qreal kCoverPixels = 0.5;
constexpr qreal kEdgePixels = 2;
// A great circle's area is made of this many boxes along it.
constexpr int kTraceBoxes = 32;

ElementRef elementOf(const StereogramContent& content, int operation) {
    const auto& of = content.elements().elementOf;
    if (operation < 0 || static_cast<std::size_t>(operation) >= of.size()) {
        return {};
    }
    return of[static_cast<std::size_t>(operation)];
}

std::vector<AxisSymbol> symbolsOf(const StereogramContent& content, const ElementRef& element) {
    const auto& elements = content.elements();
    if (element.kind == ElementKind::Axis) {
        return elements.axes[static_cast<std::size_t>(element.index)].symbols;
    }
    if (element.kind == ElementKind::Centre && elements.centre) {
        return {elements.centre->symbol};
    }
    return {};
}

QRect around(const QPointF& at, qreal reach) {
    const qreal r = reach + kEdgePixels;
    return QRectF(at - QPointF(r, r), at + QPointF(r, r)).toAlignedRect();
}

void paintImage(QPainter& painter, const StereogramFrame& frame, const StereogramContent& content,
                int operation, const QColor& colour) {
    const std::optional<ImagePlace> place = content.imageOf(operation);
    if (!place) {
        return;
    }
    const view::stereogram::Mark& mark = content.marks()[static_cast<std::size_t>(place->mark)];
    const QPointF at = frame.at(mark.at);
    painter.setBrush(Qt::NoBrush);
    if (place->below) {
        const qreal radius = frame.length(kRingRadius);
        painter.setPen(QPen(colour, frame.length(kOutlineLine) + 2 * kCoverPixels));
        painter.drawEllipse(at, radius, radius);
    } else {
        const qreal radius =
            frame.length(mark.circle ? kInnerDotRadius : kDotRadius) + kCoverPixels;
        QPainterPath dot;
        dot.addEllipse(at, radius, radius);
        painter.fillPath(dot, colour);
    }
    const qreal halo = frame.length(kHaloRadius);
    painter.setPen(QPen(colour, frame.length(kHaloLine)));
    painter.drawEllipse(at, halo, halo);
}

}  // namespace

void paintHighlightedElement(QPainter& painter, const StereogramFrame& frame,
                             const StereogramContent& content, int operation,
                             const QColor& colour) {
    painter.setRenderHint(QPainter::Antialiasing);
    const ElementRef element = elementOf(content, operation);
    if (element.kind == ElementKind::Mirror) {
        const auto& mirror = content.elements().mirrors[static_cast<std::size_t>(element.index)];
        QPen pen(colour, frame.length(kHeavyLine) + 2 * kCoverPixels);
        pen.setCapStyle(Qt::FlatCap);
        painter.strokePath(tracePath(frame, mirror.trace), pen);
    }
    for (const AxisSymbol& symbol : symbolsOf(content, element)) {
        paintSymbol(painter, frame, symbol, content, colour);
    }
}

void paintHighlightedImage(QPainter& painter, const StereogramFrame& frame,
                           const StereogramContent& content, int operation, const QColor& colour) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintImage(painter, frame, content, operation, colour);
}

QRegion highlightArea(const StereogramFrame& frame, const StereogramContent& content,
                      int operation) {
    QRegion area;
    if (const std::optional<ImagePlace> place = content.imageOf(operation)) {
        const auto& mark = content.marks()[static_cast<std::size_t>(place->mark)];
        area += around(frame.at(mark.at), frame.length(kHaloRadius + kHaloLine));
    }
    const ElementRef element = elementOf(content, operation);
    if (element.kind == ElementKind::Mirror) {
        const auto& mirror = content.elements().mirrors[static_cast<std::size_t>(element.index)];
        const QPainterPath trace = tracePath(frame, mirror.trace);
        const qreal reach = frame.length(kHeavyLine) / 2 + kCoverPixels;
        QPointF previous = trace.pointAtPercent(0);
        for (int k = 1; k <= kTraceBoxes; ++k) {
            const QPointF next = trace.pointAtPercent(static_cast<qreal>(k) / kTraceBoxes);
            const QRectF box = QRectF(previous, next).normalized();
            area += box.adjusted(-reach - kEdgePixels, -reach - kEdgePixels, reach + kEdgePixels,
                                 reach + kEdgePixels)
                        .toAlignedRect();
            previous = next;
        }
    }
    const qreal edge = frame.length(kOutlineLine) + kCoverPixels + kEdgePixels;
    for (const AxisSymbol& symbol : symbolsOf(content, element)) {
        area += symbolOutline(frame, symbol, growthOf(symbol, content).body)
                    .boundingRect()
                    .adjusted(-edge, -edge, edge, edge)
                    .toAlignedRect();
    }
    return area;
}

}  // namespace ui

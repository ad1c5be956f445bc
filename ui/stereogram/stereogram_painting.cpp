// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/stereogram_painting.h"

#include <QPainter>
#include <QRegion>
#include <cmath>
#include <numbers>

#include "ui/stereogram/axis_symbol_shape.h"
#include "ui/toolkit/qt_colour.h"

namespace ui {
namespace {

using view::stereogram::Mark;
using view::stereogram::MarkImage;
using view::stereogram::TraceShape;

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// The label "0" beside the vector's own image, up and to the right of it.
constexpr char kVectorLabel[] = "0";
constexpr double kLabelSize = 0.075;
constexpr double kLabelOffset = 0.045;
// Smoothing reaches a pixel past an edge; two are ample.
constexpr qreal kEdgePixels = 2;

QPen penOf(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void disc(QPainter& painter, const QPointF& at, qreal radius, const QColor& colour) {
    QPainterPath path;
    path.addEllipse(at, radius, radius);
    painter.fillPath(path, colour);
}

// An open circle: white inside, so that it reads over a mirror's line.
void ring(QPainter& painter, const StereogramFrame& frame, const QPointF& at, const QColor& ink) {
    const qreal radius = frame.length(kRingRadius);
    painter.setPen(penOf(ink, frame.length(kOutlineLine)));
    painter.setBrush(toQColor(kStereogramPaper));
    painter.drawEllipse(at, radius, radius);
}

QColor inkOf(const std::optional<MarkImage>& image, const StereogramContent& content,
             const StereogramLook& look) {
    if (!look.colourBySign) {
        return toQColor(kStereogramInk);
    }
    return toQColor(content.group().colours[static_cast<std::size_t>(image->operations.front())]);
}

void paintMark(QPainter& painter, const StereogramFrame& frame, const Mark& mark,
               const StereogramContent& content, const StereogramLook& look) {
    const QPointF at = frame.at(mark.at);
    if (mark.circle) {
        ring(painter, frame, at, inkOf(mark.circle, content, look));
    }
    if (mark.dot) {
        const qreal radius = frame.length(mark.circle ? kInnerDotRadius : kDotRadius);
        disc(painter, at, radius, inkOf(mark.dot, content, look));
        // A light colour keeps its edge on the white paper.
        if (look.colourBySign) {
            painter.setPen(penOf(toQColor(kStereogramInk), frame.length(kThinLine)));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, radius, radius);
        }
    }
    if (mark.holdsVector) {
        QFont font = painter.font();
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(frame.length(kLabelSize)))));
        painter.setFont(font);
        painter.setPen(toQColor(kStereogramInk));
        painter.drawText(at + QPointF(frame.length(kLabelOffset), -frame.length(kLabelOffset)),
                         QString::fromLatin1(kVectorLabel));
    }
}

}  // namespace

QPainterPath tracePath(const StereogramFrame& frame, const view::stereogram::MirrorTrace& trace) {
    QPainterPath path;
    if (trace.shape == TraceShape::Primitive) {
        path.addEllipse(frame.centre, frame.radius, frame.radius);
        return path;
    }
    path.moveTo(frame.at(trace.from));
    if (trace.shape == TraceShape::Diameter) {
        path.lineTo(frame.at(trace.to));
        return path;
    }
    const qreal radius = frame.length(trace.radius);
    const QPointF centre = frame.at(trace.centre);
    // Qt counts angles from right toward up, the page from right toward down.
    path.arcTo(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
               -trace.startAngle * kDegreesPerRadian, -trace.sweepAngle * kDegreesPerRadian);
    return path;
}

void paintSymbol(QPainter& painter, const StereogramFrame& frame,
                 const view::stereogram::AxisSymbol& symbol, const QColor& ink) {
    const QColor paper = toQColor(kStereogramPaper);
    const QPen outline = penOf(ink, frame.length(kOutlineLine));
    const QPainterPath shape = symbolOutline(frame, symbol);
    if (symbol.look.filled) {
        painter.fillPath(shape, ink);
    } else {
        painter.fillPath(shape, paper);
        painter.strokePath(shape, outline);
    }
    const QPainterPath inset = insetOutline(frame, symbol);
    if (symbol.look.inset == view::stereogram::SymbolInset::OpenCircle) {
        painter.fillPath(inset, paper);
        painter.strokePath(inset, outline);
    } else if (symbol.look.inset != view::stereogram::SymbolInset::None) {
        painter.fillPath(inset, ink);
    }
}

void paintGround(QPainter& painter, const QRectF& area, const StereogramFrame& frame,
                 const StereogramContent& content, const StereogramLook& look) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, toQColor(kStereogramPaper));
    const QColor ink = toQColor(kStereogramInk);
    const auto& elements = content.elements();
    if (!look.elementsShown || !elements.heavyPrimitive) {
        painter.setPen(penOf(ink, frame.length(kThinLine)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(frame.centre, frame.radius, frame.radius);
    }
    if (!look.elementsShown) {
        return;
    }
    const QPen heavy = penOf(ink, frame.length(kHeavyLine));
    for (const auto& mirror : elements.mirrors) {
        painter.strokePath(tracePath(frame, mirror.trace), heavy);
    }
    for (const auto& axis : elements.axes) {
        for (const auto& symbol : axis.symbols) {
            paintSymbol(painter, frame, symbol, ink);
        }
    }
    if (elements.centre && elements.centre->drawnAlone) {
        paintSymbol(painter, frame, elements.centre->symbol, ink);
    }
}

void paintMarks(QPainter& painter, const StereogramFrame& frame, const StereogramContent& content,
                const StereogramLook& look, const QRegion* only) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Mark& mark : content.marks()) {
        if (only == nullptr || only->intersects(markReach(frame, mark).toAlignedRect())) {
            paintMark(painter, frame, mark, content, look);
        }
    }
}

void paintStereogram(QPainter& painter, const QRectF& area, const StereogramFrame& frame,
                     const StereogramContent& content, const StereogramLook& look) {
    paintGround(painter, area, frame, content, look);
    paintMarks(painter, frame, content, look);
}

QRectF markReach(const StereogramFrame& frame, const Mark& mark) {
    const QPointF at = frame.at(mark.at);
    const qreal reach = frame.length(kRingRadius + kOutlineLine);
    QRectF rect(at - QPointF(reach, reach), at + QPointF(reach, reach));
    if (mark.holdsVector) {
        // The label's cell: as wide and as high as its size, from the offset up and right.
        const qreal offset = frame.length(kLabelOffset);
        const qreal size = frame.length(kLabelSize);
        rect |= QRectF(at + QPointF(offset, -offset - size), QSizeF(size, size + offset));
    }
    return rect.adjusted(-kEdgePixels, -kEdgePixels, kEdgePixels, kEdgePixels);
}

}  // namespace ui

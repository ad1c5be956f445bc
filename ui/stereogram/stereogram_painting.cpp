// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/stereogram_painting.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "ui/stereogram/axis_symbol_shape.h"
#include "ui/stereogram/vector_label.h"
#include "ui/toolkit/qt_colour.h"

namespace ui {
namespace {

using view::stereogram::AxisSymbol;
using view::stereogram::Mark;
using view::stereogram::MarkImage;
using view::stereogram::TraceShape;

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// A mark stands on a symbol where their places agree to rounding.
constexpr double kSamePlace = 1e-9;
// In the colours of the sign patterns an open circle is a band of its colour inside a thin dark
// edge, so that a light colour still reads on the white paper.
constexpr double kColourBand = 0.01;
// The zero vector's caption, in fractions of the primitive's radius: the size it starts from and
// how much smaller each try is, the widths it is wrapped to, its room from the paper's edge and
// from the primitive, where the symbols on it stand.
constexpr double kCaptionSize = 0.07;
constexpr double kCaptionShrink = 0.9;
constexpr double kCaptionNarrowest = 0.3;
constexpr double kCaptionWidest = 1;
constexpr double kCaptionWidthStep = 0.05;
constexpr double kCaptionPad = 0.03;
constexpr double kCaptionClearance = 0.1;
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap;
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

QColor inkOf(const std::optional<MarkImage>& image, const StereogramContent& content,
             const StereogramLook& look) {
    if (!look.colourBySign) {
        return toQColor(kStereogramInk);
    }
    return toQColor(content.group().colours[static_cast<std::size_t>(image->operations.front())]);
}

// An open circle: white inside, so that it reads over a mirror's line.
void ring(QPainter& painter, const StereogramFrame& frame, const QPointF& at, const QColor& colour,
          bool coloured) {
    const qreal radius = frame.length(kRingRadius);
    painter.setPen(penOf(toQColor(kStereogramInk), frame.length(kOutlineLine)));
    painter.setBrush(toQColor(kStereogramPaper));
    painter.drawEllipse(at, radius, radius);
    if (coloured) {
        const qreal band = frame.length(kColourBand);
        const qreal middle = radius - frame.length(kOutlineLine) / 2 - band / 2;
        painter.setPen(penOf(colour, band));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, middle, middle);
    }
}

void paintMark(QPainter& painter, const StereogramFrame& frame, const Mark& mark,
               const StereogramContent& content, const StereogramLook& look) {
    const QPointF at = frame.at(mark.at);
    if (mark.circle) {
        ring(painter, frame, at, inkOf(mark.circle, content, look), look.colourBySign);
    }
    if (mark.dot) {
        const qreal radius = frame.length(mark.circle ? kInnerDotRadius : kDotRadius);
        disc(painter, at, radius, inkOf(mark.dot, content, look));
        // Every colour keeps a dark edge on the white paper.
        if (look.colourBySign) {
            painter.setPen(penOf(toQColor(kStereogramInk), frame.length(kThinLine)));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, radius, radius);
        }
    }
}

// The caption of the zero vector: in the paper's corner below and left of the primitive, as
// large and on as few lines as it fits there, clear of the symbols on the primitive.
void paintZeroCaption(QPainter& painter, const StereogramFrame& frame) {
    const QString caption = QCoreApplication::translate("Stereogram", "Every image is the centre.");
    const QRectF paper = frame.paper();
    const qreal pad = frame.length(kCaptionPad);
    const qreal clear = frame.radius * (1 + kCaptionClearance);
    QFont font;
    for (double size = kCaptionSize; frame.length(size) >= 1; size *= kCaptionShrink) {
        font.setPixelSize(static_cast<int>(std::lround(frame.length(size))));
        const QFontMetricsF metrics(font);
        for (double width = kCaptionWidest; width >= kCaptionNarrowest;
             width -= kCaptionWidthStep) {
            const QRectF room(paper.left() + pad, paper.top(), frame.length(width),
                              paper.height() - pad);
            const QRectF block = metrics.boundingRect(room, kCaptionFlags, caption);
            // The block's corner nearest the centre is its top right.
            const QPointF corner = block.topRight() - frame.centre;
            if (std::hypot(corner.x(), corner.y()) >= clear && block.right() < frame.centre.x()) {
                painter.setFont(font);
                painter.setPen(toQColor(kStereogramInk));
                painter.drawText(room, kCaptionFlags, caption);
                return;
            }
        }
    }
}

void paintLabel(QPainter& painter, const VectorLabel& label) {
    painter.setFont(label.font);
    painter.setPen(toQColor(kStereogramInk));
    painter.drawText(label.baseline, label.text);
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

void paintSymbol(QPainter& painter, const StereogramFrame& frame, const AxisSymbol& symbol,
                 const StereogramContent& content, const QColor& ink) {
    const QColor paper = toQColor(kStereogramPaper);
    const QPen outline = penOf(ink, frame.length(kOutlineLine));
    const SymbolGrowth growth = growthOf(symbol, content);
    const QPainterPath shape = symbolOutline(frame, symbol, growth.body);
    if (symbol.look.filled) {
        painter.fillPath(shape, ink);
    } else {
        painter.fillPath(shape, paper);
        painter.strokePath(shape, outline);
    }
    const QPainterPath inset = insetOutline(frame, symbol, growth.inset);
    if (symbol.look.inset == view::stereogram::SymbolInset::OpenCircle) {
        painter.fillPath(inset, paper);
        painter.strokePath(inset, outline);
    } else if (symbol.look.inset != view::stereogram::SymbolInset::None) {
        painter.fillPath(inset, ink);
    }
}

SymbolGrowth growthOf(const AxisSymbol& symbol, const StereogramContent& content) {
    const auto& marks = content.marks();
    const auto on = std::find_if(marks.begin(), marks.end(), [&symbol](const Mark& mark) {
        return std::hypot(mark.at.right - symbol.at.right, mark.at.down - symbol.at.down) <
               kSamePlace;
    });
    if (on == marks.end()) {
        return {};
    }
    return growthAround(symbol, markRadius(*on) + kMarkClearance);
}

GroundMarks groundMarks(const StereogramContent& content) {
    GroundMarks marks;
    const auto& elements = content.elements();
    for (const auto& axis : elements.axes) {
        for (const AxisSymbol& symbol : axis.symbols) {
            marks.growths.push_back(growthOf(symbol, content));
        }
    }
    if (elements.centre) {
        marks.growths.push_back(growthOf(elements.centre->symbol, content));
    }
    marks.captioned = content.marks().empty();
    return marks;
}

double markRadius(const Mark& mark) {
    return mark.circle ? kRingRadius + kOutlineLine / 2 : kDotRadius;
}

void paintGround(QPainter& painter, const QRectF& area, const StereogramFrame& frame,
                 const StereogramContent& content, const StereogramLook& look) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, toQColor(kStereogramPaper));
    const QColor ink = toQColor(kStereogramInk);
    if (content.marks().empty()) {
        paintZeroCaption(painter, frame);
    }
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
            paintSymbol(painter, frame, symbol, content, ink);
        }
    }
    if (elements.centre && elements.centre->drawnAlone) {
        paintSymbol(painter, frame, elements.centre->symbol, content, ink);
    }
}

// Each mark's clearance first, then the marks, so that no mark cuts into a neighbour; the label
// over all.
void paintMarks(QPainter& painter, const StereogramFrame& frame, const StereogramContent& content,
                const StereogramLook& look, const std::optional<VectorLabel>& label,
                const QRegion* only) {
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<const Mark*> painted;
    for (const Mark& mark : content.marks()) {
        if (only == nullptr || only->intersects(markReach(frame, mark).toAlignedRect())) {
            painted.push_back(&mark);
        }
    }
    const QColor paper = toQColor(kStereogramPaper);
    for (const Mark* mark : painted) {
        disc(painter, frame.at(mark->at), frame.length(markRadius(*mark) + kMarkClearance), paper);
    }
    for (const Mark* mark : painted) {
        paintMark(painter, frame, *mark, content, look);
    }
    if (label) {
        const QRect reach =
            label->box.adjusted(-kEdgePixels, -kEdgePixels, kEdgePixels, kEdgePixels)
                .toAlignedRect();
        if (only == nullptr || only->intersects(reach)) {
            paintLabel(painter, *label);
        }
    }
}

void paintStereogram(QPainter& painter, const QRectF& area, const StereogramFrame& frame,
                     const StereogramContent& content, const StereogramLook& look) {
    paintGround(painter, area, frame, content, look);
    paintMarks(painter, frame, content, look, vectorLabel(frame, content, look));
}

QRectF markReach(const StereogramFrame& frame, const Mark& mark) {
    const QPointF at = frame.at(mark.at);
    const qreal reach = frame.length(markRadius(mark) + kMarkClearance);
    return QRectF(at - QPointF(reach, reach), at + QPointF(reach, reach))
        .adjusted(-kEdgePixels, -kEdgePixels, kEdgePixels, kEdgePixels);
}

}  // namespace ui

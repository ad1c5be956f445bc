// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/bare_stereogram.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "benchmarks/bare_window.h"
#include "benchmarks/window_design.h"
#include "model/operation_table.h"

namespace bench {
namespace {

using view::stereogram::AxisSymbol;
using view::stereogram::ElementKind;
using view::stereogram::Mark;
using view::stereogram::MirrorTrace;
using view::stereogram::PagePoint;
using view::stereogram::SymbolInset;
using view::stereogram::SymbolShape;
using view::stereogram::TraceShape;

// The stereogram's design as ours draws it: 4 inches square, every size a fraction of the
// primitive's radius.
constexpr double kSideTwips = 4 * kTwipsPerInch;
constexpr double kMargin = 0.12;
constexpr double kThinLine = 0.005;
constexpr double kHeavyLine = 0.012;
constexpr double kOutlineLine = 0.006;
constexpr double kDotRadius = 0.03;
constexpr double kRingRadius = 0.035;
constexpr double kInnerDotRadius = 0.016;
constexpr double kMarkClearance = 0.006;
constexpr double kLensLength = 0.14;
constexpr double kLensHalfWidth = 0.035;
constexpr double kTriangleRadius = 0.085;
constexpr double kHexagonRadius = 0.075;
constexpr double kSquareHalfSide = 0.055;
constexpr double kSmallCircleRadius = 0.02;
constexpr double kInsetLensLength = 0.08;
constexpr double kInsetLensHalfWidth = 0.02;
constexpr double kLabelSize = 0.075;
constexpr double kLabelGap = 0.012;
constexpr double kHaloRadius = 0.065;
constexpr double kHaloLine = 0.008;
constexpr qreal kCoverPixels = 0.5;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr int kTriangleCorners = 3;
constexpr int kHexagonCorners = 6;
constexpr int kGap = 16;

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);

QPen flatPen(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

class Painting {
public:
    Painting(QPainter& painter, const QRectF& area) : painter_(painter) {
        const qreal side = std::min(area.width(), area.height());
        centre_ = area.center();
        radius_ = side / 2 / (1 + kMargin);
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    QPointF at(const PagePoint& p) const { return centre_ + radius_ * QPointF(p.right, p.down); }
    qreal length(double fraction) const { return radius_ * fraction; }

    void primitive() {
        painter_.setPen(flatPen(kInk, length(kThinLine)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(centre_, radius_, radius_);
    }

    QPainterPath trace(const MirrorTrace& trace) const {
        QPainterPath path;
        if (trace.shape == TraceShape::Primitive) {
            path.addEllipse(centre_, radius_, radius_);
            return path;
        }
        path.moveTo(at(trace.from));
        if (trace.shape == TraceShape::Diameter) {
            path.lineTo(at(trace.to));
            return path;
        }
        const qreal r = length(trace.radius);
        const QPointF c = at(trace.centre);
        path.arcTo(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r)),
                   -trace.startAngle * kDegreesPerRadian, -trace.sweepAngle * kDegreesPerRadian);
        return path;
    }

    void mirror(const MirrorTrace& mirrorTrace, const QColor& colour, qreal extra) {
        painter_.strokePath(trace(mirrorTrace), flatPen(colour, length(kHeavyLine) + extra));
    }

    void symbol(const AxisSymbol& symbol, const QColor& ink) {
        const QPen outline = flatPen(ink, length(kOutlineLine));
        const QPainterPath shape = placed(shapeOf(symbol.look.shape), symbol);
        if (symbol.look.filled) {
            painter_.fillPath(shape, ink);
        } else {
            painter_.fillPath(shape, kPaper);
            painter_.strokePath(shape, outline);
        }
        if (symbol.look.inset == SymbolInset::OpenCircle) {
            const QPainterPath inset = placed(circle(kSmallCircleRadius), symbol);
            painter_.fillPath(inset, kPaper);
            painter_.strokePath(inset, outline);
        } else if (symbol.look.inset == SymbolInset::Lens) {
            painter_.fillPath(placed(lens(kInsetLensLength, kInsetLensHalfWidth), symbol), ink);
        }
    }

    // The paper each mark keeps round itself.
    void clearance(const Mark& mark) {
        const qreal r =
            length((mark.circle ? kRingRadius + kOutlineLine / 2 : kDotRadius) + kMarkClearance);
        QPainterPath disc;
        disc.addEllipse(at(mark.at), r, r);
        painter_.fillPath(disc, kPaper);
    }

    void mark(const Mark& mark) {
        const QPointF p = at(mark.at);
        if (mark.circle) {
            const qreal r = length(kRingRadius);
            painter_.setPen(flatPen(kInk, length(kOutlineLine)));
            painter_.setBrush(kPaper);
            painter_.drawEllipse(p, r, r);
        }
        if (mark.dot) {
            const qreal r = length(mark.circle ? kInnerDotRadius : kDotRadius);
            QPainterPath dot;
            dot.addEllipse(p, r, r);
            painter_.fillPath(dot, kInk);
        }
    }

    // The label "0" up and to the right of the vector's own mark, its glyph kLabelGap clear of
    // the mark's clearance, where ours puts it when nothing is in the way.
    void label(const Mark& mark) {
        QFont font;
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(length(kLabelSize)))));
        const QRectF glyph = QFontMetricsF(font).tightBoundingRect(QStringLiteral("0"));
        const double c = std::cos(-std::numbers::pi / 4);
        const double s = std::sin(-std::numbers::pi / 4);
        const qreal reach = std::abs(c) * glyph.width() / 2 + std::abs(s) * glyph.height() / 2;
        const qreal distance = length((mark.circle ? kRingRadius + kOutlineLine / 2 : kDotRadius) +
                                      kMarkClearance + kLabelGap) +
                               reach;
        const QPointF centre = at(mark.at) + distance * QPointF(c, s);
        const QPointF topLeft = centre - QPointF(glyph.width() / 2, glyph.height() / 2);
        painter_.setFont(font);
        painter_.setPen(kInk);
        painter_.drawText(topLeft - glyph.topLeft(), QStringLiteral("0"));
    }

    void highlightedImage(const Mark& mark, bool below, const QColor& colour) {
        const QPointF p = at(mark.at);
        painter_.setBrush(Qt::NoBrush);
        if (below) {
            const qreal r = length(kRingRadius);
            painter_.setPen(QPen(colour, length(kOutlineLine) + 2 * kCoverPixels));
            painter_.drawEllipse(p, r, r);
        } else {
            const qreal r = length(mark.circle ? kInnerDotRadius : kDotRadius) + kCoverPixels;
            QPainterPath dot;
            dot.addEllipse(p, r, r);
            painter_.fillPath(dot, colour);
        }
        const qreal halo = length(kHaloRadius);
        painter_.setPen(QPen(colour, length(kHaloLine)));
        painter_.drawEllipse(p, halo, halo);
    }

private:
    // The symbols' shapes are a copy of ours (ui/stereogram/axis_symbol_shape.cpp): a baseline
    // uses none of our drawing code, so that it measures bare Qt.
    static QPainterPath lens(double length, double halfWidth) {
        QPainterPath path;
        path.moveTo(-length / 2, 0);
        path.quadTo(0, -2 * halfWidth, length / 2, 0);
        path.quadTo(0, 2 * halfWidth, -length / 2, 0);
        path.closeSubpath();
        return path;
    }

    static QPainterPath polygon(int cornerCount, double radius) {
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

    static QPainterPath circle(double radius) {
        QPainterPath path;
        path.addEllipse(QPointF(), radius, radius);
        return path;
    }

    static QPainterPath shapeOf(SymbolShape shape) {
        QPainterPath path;
        switch (shape) {
            case SymbolShape::Lens:
                return lens(kLensLength, kLensHalfWidth);
            case SymbolShape::Triangle:
                return polygon(kTriangleCorners, kTriangleRadius);
            case SymbolShape::Hexagon:
                return polygon(kHexagonCorners, kHexagonRadius);
            case SymbolShape::Square:
                path.addRect(-kSquareHalfSide, -kSquareHalfSide, 2 * kSquareHalfSide,
                             2 * kSquareHalfSide);
                return path;
            case SymbolShape::Circle:
                return circle(kSmallCircleRadius);
        }
        return path;
    }

    QPainterPath placed(const QPainterPath& shape, const AxisSymbol& symbol) const {
        const QPointF p = at(symbol.at);
        QTransform transform;
        transform.translate(p.x(), p.y());
        transform.rotateRadians(symbol.angle);
        transform.scale(radius_, radius_);
        return transform.map(shape);
    }

    QPainter& painter_;
    QPointF centre_;
    qreal radius_ = 0;
};

}  // namespace

BareStereogram::BareStereogram(BareWindow& window) : QWidget(&window, Qt::Window), window_(window) {
    elements_ = view::stereogram::stereogramElements(group_);
    const int side = static_cast<int>(std::lround(kSideTwips * logicalDpiX() / kTwipsPerInch));
    resize(side, side);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle("Stereogram: m-3m");
    takeVector();
    // After the window's own handlers, so that the vector and the inspection are the new ones.
    connect(window.fix, &QPushButton::clicked, this, [this] {
        takeVector();
        update();
    });
    window.inspected = [this](int entry) { highlight(entry); };
}

void BareStereogram::showBeside() {
    move(window_.frameGeometry().topRight() + QPoint(kGap, 0));
    show();
}

void BareStereogram::takeVector() {
    vector_ = window_.scene().InVec;
    marks_ = view::stereogram::generalPosition(group_, vector_);
}

void BareStereogram::highlight(int entry) {
    if (highlighted_ != entry) {
        highlighted_ = entry;
        update();
    }
}

void BareStereogram::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Painting painting(painter, QRectF(rect()));
    painter.fillRect(QRectF(rect()), kPaper);
    if (!elements_.heavyPrimitive) {
        painting.primitive();
    }
    for (const auto& mirror : elements_.mirrors) {
        painting.mirror(mirror.trace, kInk, 0);
    }
    for (const auto& axis : elements_.axes) {
        for (const AxisSymbol& symbol : axis.symbols) {
            painting.symbol(symbol, kInk);
        }
    }
    if (elements_.centre && elements_.centre->drawnAlone) {
        painting.symbol(elements_.centre->symbol, kInk);
    }
    for (const Mark& mark : marks_) {
        painting.clearance(mark);
    }
    for (const Mark& mark : marks_) {
        painting.mark(mark);
    }
    for (const Mark& mark : marks_) {
        if (mark.holdsVector) {
            painting.label(mark);
        }
    }
    // The group is all 48 entries, each its own operation.
    if (!highlighted_ || *highlighted_ >= kCubicFirstPole) {
        return;
    }
    const int op = *highlighted_;
    const QColor colour = palette().color(QPalette::Highlight);
    const auto element = elements_.elementOf[static_cast<std::size_t>(op)];
    if (element.kind == ElementKind::Mirror) {
        painting.mirror(elements_.mirrors[static_cast<std::size_t>(element.index)].trace, colour,
                        2 * kCoverPixels);
    } else if (element.kind == ElementKind::Axis) {
        for (const AxisSymbol& symbol :
             elements_.axes[static_cast<std::size_t>(element.index)].symbols) {
            painting.symbol(symbol, colour);
        }
    } else if (element.kind == ElementKind::Centre) {
        painting.symbol(elements_.centre->symbol, colour);
    }
    for (const Mark& mark : marks_) {
        for (const auto* part : {&mark.dot, &mark.circle}) {
            if (*part && std::find((*part)->operations.begin(), (*part)->operations.end(), op) !=
                             (*part)->operations.end()) {
                painting.highlightedImage(mark, part == &mark.circle, colour);
            }
        }
    }
}

}  // namespace bench

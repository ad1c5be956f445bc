#include "ui/toolkit/draw_call.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/twips.h"

namespace ui {
namespace {

constexpr qreal kThinnestPenPixels = 1;
// Room around a call's own extent for the rounding of its edges to whole pixels.
constexpr int kBoundsMarginPixels = 2;

// One logical pixel wide in whole device pixels, so that a fractional scale draws every
// outline evenly thick.
qreal penPixels(qreal ratio) {
    return std::max(kThinnestPenPixels, std::round(ratio));
}

QPen penOf(model::ColourValue colour, qreal ratio) {
    QPen pen(toQColor(colour));
    pen.setCosmetic(true);
    pen.setWidthF(penPixels(ratio));
    return pen;
}

QPointF pixelPoint(const TwipsToPixels& toPixels, float x, float y) {
    return {toPixels(x), toPixels(y)};
}

// Qt strokes a circle with a pen wider than one device pixel as a wide path of its own, which
// is most of a picture's cost. The outline is the same shape wherever the circle stands, so it
// is stroked once for each radius, in device pixels as Qt strokes it, and only filled at each
// centre: that gives the very pixels the pen draws.
class CircleOutlines {
public:
    explicit CircleOutlines(qreal ratio) : stroker_(penOf(0, ratio)) {}

    // The outline of a circle of this radius in device pixels about the origin.
    const QPainterPath& ofRadius(qreal deviceRadius) {
        if (deviceRadius != radius_) {
            radius_ = deviceRadius;
            QPainterPath circle;
            circle.addEllipse(QPointF(0, 0), deviceRadius, deviceRadius);
            outline_ = stroker_.createStroke(circle);
        }
        return outline_;
    }

private:
    QPainterPathStroker stroker_;
    qreal radius_ = -1;
    QPainterPath outline_;
};

// Circles are filled in device pixels, lines drawn as ever: the painter is switched between the
// two only where the kind of call changes.
class WidePenPainter {
public:
    WidePenPainter(QPainter& painter, qreal ratio)
        : painter_(painter),
          ratio_(ratio),
          logical_(painter.worldTransform()),
          device_(QTransform::fromScale(1 / ratio, 1 / ratio) * logical_),
          outlines_(ratio) {}
    WidePenPainter(const WidePenPainter&) = delete;
    WidePenPainter& operator=(const WidePenPainter&) = delete;
    ~WidePenPainter() { painter_.setWorldTransform(logical_); }

    void circle(QPointF centre, qreal radius, model::ColourValue colour) {
        inDevicePixels(true);
        painter_.fillPath(outlines_.ofRadius(radius * ratio_).translated(centre * ratio_),
                          toQColor(colour));
    }

    void line(QPointF from, QPointF to, model::ColourValue colour) {
        inDevicePixels(false);
        painter_.setPen(penOf(colour, ratio_));
        painter_.drawLine(from, to);
    }

private:
    void inDevicePixels(bool device) {
        if (device != devicePixels_) {
            devicePixels_ = device;
            painter_.setWorldTransform(device ? device_ : logical_);
        }
    }

    QPainter& painter_;
    qreal ratio_;
    QTransform logical_;
    QTransform device_;
    CircleOutlines outlines_;
    bool devicePixels_ = false;
};

void paintWithWidePen(QPainter& painter, std::span<const DrawCall> calls, double ratio) {
    const TwipsToPixels toPixels;
    WidePenPainter wide(painter, ratio);
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::Circle) {
            wide.circle(pixelPoint(toPixels, call.x1, call.y1), toPixels(call.x2), call.colour);
        } else {
            wide.line(pixelPoint(toPixels, call.x1, call.y1),
                      pixelPoint(toPixels, call.x2, call.y2), call.colour);
        }
    }
}

}  // namespace

void paintCalls(QPainter& painter, std::span<const DrawCall> calls, double ratio) {
    painter.setBrush(Qt::NoBrush);
    if (penPixels(ratio) > kThinnestPenPixels) {
        paintWithWidePen(painter, calls, ratio);
        return;
    }
    const TwipsToPixels toPixels;
    for (const DrawCall& call : calls) {
        painter.setPen(penOf(call.colour, ratio));
        if (call.kind == DrawCall::Kind::Circle) {
            const double radius = toPixels(call.x2);
            painter.drawEllipse(pixelPoint(toPixels, call.x1, call.y1), radius, radius);
        } else {
            painter.drawLine(pixelPoint(toPixels, call.x1, call.y1),
                             pixelPoint(toPixels, call.x2, call.y2));
        }
    }
}

QRect deviceBounds(std::span<const DrawCall> calls, double ratio) {
    // A pen of square caps reaches half its width past a line's ends, and a circle's outline
    // half its width outside the radius; the whole width is ample.
    const qreal reach = penPixels(ratio);
    const TwipsToPixels toPixels;
    QRectF bounds;
    for (const DrawCall& call : calls) {
        const QPointF from = pixelPoint(toPixels, call.x1, call.y1) * ratio;
        QRectF extent;
        if (call.kind == DrawCall::Kind::Circle) {
            const qreal radius = toPixels(call.x2) * ratio;
            extent = QRectF(from.x() - radius, from.y() - radius, 2 * radius, 2 * radius);
        } else {
            extent = QRectF(from, pixelPoint(toPixels, call.x2, call.y2) * ratio).normalized();
        }
        bounds |= extent.adjusted(-reach, -reach, reach, reach);
    }
    if (bounds.isNull()) {
        return {};
    }
    return bounds.toAlignedRect().adjusted(-kBoundsMarginPixels, -kBoundsMarginPixels,
                                           kBoundsMarginPixels, kBoundsMarginPixels);
}

}  // namespace ui

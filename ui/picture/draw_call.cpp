// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/draw_call.h"

#include <QFont>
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

// Room about a text's centre, in its heights: ample for its letters, each at most as wide as
// the font is high.
QRectF textRoom(QPointF centre, qreal height, qsizetype letters) {
    const qreal halfWidth = height * static_cast<qreal>(std::max<qsizetype>(letters, 1));
    return {centre - QPointF(halfWidth, height), QSizeF(2 * halfWidth, 2 * height)};
}

// A text in the application's font, in logical pixels, as a file gets it too.
void paintText(QPainter& painter, const DrawCall& call, const TwipsToPixels& toPixels,
               qreal ratio) {
    const qreal height = toPixels(call.x2);
    QFont font = painter.font();
    font.setPixelSize(std::max(1, qRound(height)));
    painter.setFont(font);
    painter.setPen(penOf(call.colour, ratio));
    painter.drawText(textRoom(pixelPoint(toPixels, call.x1, call.y1), height, call.text.size()),
                     Qt::AlignCenter | Qt::TextDontClip, call.text);
}

// A polygon's corners in logical pixels.
QPolygonF pixelPolygon(const TwipsToPixels& toPixels, const QPolygonF& corners) {
    QPolygonF pixels;
    pixels.reserve(corners.size());
    for (const QPointF& corner : corners) {
        pixels << QPointF(toPixels(corner.x()), toPixels(corner.y()));
    }
    return pixels;
}

// A small opaque shape, such as a symbol, is smoothed so that it keeps its shape; a faint one
// is as sharp as the circles and lines, since smoothing its large fill would take most of a
// frame at a high device pixel ratio. The fill goes first, the outline over it.
void paintPolygon(QPainter& painter, const DrawCall& call, const TwipsToPixels& toPixels,
                  qreal ratio) {
    painter.setRenderHint(QPainter::Antialiasing, call.fillOpacity >= 1);
    QColor fill = toQColor(call.fill);
    fill.setAlphaF(call.fillOpacity);
    painter.setBrush(call.fillOpacity > 0 ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter.setPen(penOf(call.colour, ratio));
    painter.drawPolygon(pixelPolygon(toPixels, call.corners));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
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

    void text(const DrawCall& call, const TwipsToPixels& toPixels) {
        inDevicePixels(false);
        paintText(painter_, call, toPixels, ratio_);
    }

    void polygon(const DrawCall& call, const TwipsToPixels& toPixels) {
        inDevicePixels(false);
        paintPolygon(painter_, call, toPixels, ratio_);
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

// The device pixels a call may change, before the rounding of its edges to whole pixels.
QRectF reachOf(const DrawCall& call, const TwipsToPixels& toPixels, double ratio) {
    // A pen of square caps reaches half its width past a line's ends, and a circle's outline
    // half its width outside the radius; the whole width is ample.
    const qreal reach = penPixels(ratio);
    const QPointF from = pixelPoint(toPixels, call.x1, call.y1) * ratio;
    QRectF extent;
    if (call.kind == DrawCall::Kind::Circle) {
        const qreal radius = toPixels(call.x2) * ratio;
        extent = QRectF(from.x() - radius, from.y() - radius, 2 * radius, 2 * radius);
    } else if (call.kind == DrawCall::Kind::Text) {
        extent = textRoom(from, toPixels(call.x2) * ratio, call.text.size());
    } else if (call.kind == DrawCall::Kind::Polygon) {
        const QRectF twips = call.corners.boundingRect();
        extent = QRectF(QPointF(toPixels(twips.left()), toPixels(twips.top())) * ratio,
                        QPointF(toPixels(twips.right()), toPixels(twips.bottom())) * ratio);
    } else {
        extent = QRectF(from, pixelPoint(toPixels, call.x2, call.y2) * ratio).normalized();
    }
    return extent.adjusted(-reach, -reach, reach, reach);
}

// The whole device pixels a reach may touch, with room for the rounding of its edges.
QRect withMargin(const QRectF& reach) {
    return reach.toAlignedRect().adjusted(-kBoundsMarginPixels, -kBoundsMarginPixels,
                                          kBoundsMarginPixels, kBoundsMarginPixels);
}

// Paints the calls for which `wanted(call, toPixels)` holds, in order.
template <class Wanted>
void paintWanted(QPainter& painter, std::span<const DrawCall> calls, double ratio, Wanted wanted) {
    painter.setBrush(Qt::NoBrush);
    const TwipsToPixels toPixels;
    if (penPixels(ratio) > kThinnestPenPixels) {
        WidePenPainter wide(painter, ratio);
        for (const DrawCall& call : calls) {
            if (!wanted(call, toPixels)) {
                continue;
            }
            if (call.kind == DrawCall::Kind::Circle) {
                wide.circle(pixelPoint(toPixels, call.x1, call.y1), toPixels(call.x2), call.colour);
            } else if (call.kind == DrawCall::Kind::Text) {
                wide.text(call, toPixels);
            } else if (call.kind == DrawCall::Kind::Polygon) {
                wide.polygon(call, toPixels);
            } else {
                wide.line(pixelPoint(toPixels, call.x1, call.y1),
                          pixelPoint(toPixels, call.x2, call.y2), call.colour);
            }
        }
        return;
    }
    for (const DrawCall& call : calls) {
        if (!wanted(call, toPixels)) {
            continue;
        }
        if (call.kind == DrawCall::Kind::Text) {
            paintText(painter, call, toPixels, ratio);
            continue;
        }
        if (call.kind == DrawCall::Kind::Polygon) {
            paintPolygon(painter, call, toPixels, ratio);
            continue;
        }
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

}  // namespace

void paintCalls(QPainter& painter, std::span<const DrawCall> calls, double ratio) {
    paintWanted(painter, calls, ratio, [](const DrawCall&, const TwipsToPixels&) { return true; });
}

void paintCalls(QPainter& painter, std::span<const DrawCall> calls, double ratio,
                const QRect& deviceArea) {
    paintWanted(painter, calls, ratio,
                [ratio, &deviceArea](const DrawCall& call, const TwipsToPixels& toPixels) {
                    return withMargin(reachOf(call, toPixels, ratio)).intersects(deviceArea);
                });
}

QRect deviceBounds(std::span<const DrawCall> calls, double ratio) {
    const TwipsToPixels toPixels;
    QRectF bounds;
    for (const DrawCall& call : calls) {
        bounds |= reachOf(call, toPixels, ratio);
    }
    if (bounds.isNull()) {
        return {};
    }
    return withMargin(bounds);
}

bool paintsAsAlone(std::span<const DrawCall> calls, double ratio, const QRect& picture,
                   const QRect& clip, const QRect& inside) {
    const bool thinPen = penPixels(ratio) <= kThinnestPenPixels;
    const bool wholePicture = clip.contains(picture);
    const TwipsToPixels toPixels;
    for (const DrawCall& call : calls) {
        const QRectF reach = reachOf(call, toPixels, ratio);
        if (!withMargin(reach).intersects(clip)) {
            continue;
        }
        const QRect touched = reach.toAlignedRect();
        const bool kept =
            thinPen ? picture.contains(touched) : wholePicture || inside.contains(touched);
        if (!kept) {
            return false;
        }
    }
    return true;
}

}  // namespace ui

#include "ui/toolkit/draw_call.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/twips.h"

namespace ui {
namespace {

constexpr qreal kThinnestPenPixels = 1;

// One logical pixel wide in whole device pixels, so that a fractional scale draws every
// outline evenly thick.
QPen penOf(model::ColourValue colour, qreal ratio) {
    QPen pen(toQColor(colour));
    pen.setCosmetic(true);
    pen.setWidthF(std::max(kThinnestPenPixels, std::round(ratio)));
    return pen;
}

QPointF pixelPoint(float x, float y) {
    return {twipsToPixels(x), twipsToPixels(y)};
}

}  // namespace

void paintCalls(QPainter& painter, std::span<const DrawCall> calls, double ratio) {
    painter.setBrush(Qt::NoBrush);
    for (const DrawCall& call : calls) {
        painter.setPen(penOf(call.colour, ratio));
        if (call.kind == DrawCall::Kind::Circle) {
            const double radius = twipsToPixels(call.x2);
            painter.drawEllipse(pixelPoint(call.x1, call.y1), radius, radius);
        } else {
            painter.drawLine(pixelPoint(call.x1, call.y1), pixelPoint(call.x2, call.y2));
        }
    }
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/stereogram_motion.h"

#include <QPainter>
#include <QPainterPath>
#include <optional>

#include "ui/stereogram/stereogram_painting.h"
#include "view/stereogram/stereographic_projection.h"
#include "view/vec3_arithmetic.h"

namespace ui {

using view::stereogram::Hemisphere;
using view::stereogram::ProjectedDirection;

// Builds one painter path of separate strands, strokes it once, then paints the end mark so that
// it lies over the line. The path must hold at least one point, since its last is read without a
// check; the view calls this only when its motion is not empty.
void paintMotion(QPainter& painter, const StereogramFrame& frame,
                 const std::vector<model::Vec3>& path, const QColor& colour) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath way;
    std::optional<model::Vec3> previous;
    for (const model::Vec3& p : path) {
        const std::optional<ProjectedDirection> projected = view::stereogram::project(p);
        if (!projected) {
            // A point without a projection breaks the way, and the next one that has a projection
            // starts a new strand.
            previous.reset();
            continue;
        }
        const QPointF at = frame.at(projected->at);
        // Through the centre the direction turns over: the way starts anew on the other side.
        if (previous && view::dot(*previous, p) > 0) {
            way.lineTo(at);
        } else {
            // So (0, 0, 1) followed by (0, 0, -1), whose product is -1, leaves no line between
            // them.
            way.moveTo(at);
        }
        previous = p;
    }
    QPen pen(colour, frame.length(kOutlineLine));
    pen.setCapStyle(Qt::RoundCap);
    painter.strokePath(way, pen);
    const std::optional<ProjectedDirection> last = view::stereogram::project(path.back());
    if (!last) {
        return;
    }
    const QPointF at = frame.at(last->at);
    if (last->hemisphere == Hemisphere::Lower) {
        painter.setPen(pen);
        // Left hollow, unlike a mark's circle, so that what lies beneath stays visible.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, frame.length(kRingRadius), frame.length(kRingRadius));
    } else {
        QPainterPath dot;
        dot.addEllipse(at, frame.length(kDotRadius), frame.length(kDotRadius));
        painter.fillPath(dot, colour);
    }
}

}  // namespace ui

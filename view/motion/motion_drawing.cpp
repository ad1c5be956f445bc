// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/motion/motion_drawing.h"

#include <vector>

#include "view/drawable.h"
#include "view/nearest_depth.h"

namespace view {
namespace {

void drawPiece(const model::Vec3& from, const model::Vec3& to, const Projection& projection,
               model::ColourValue colour, DrawingSurface& surface) {
    if (reachesTheEye(from) && reachesTheEye(to)) {
        return;
    }
    const model::Vec3 a = reachesTheEye(from) ? drawnEnd(to, from) : from;
    const model::Vec3 b = drawnEnd(a, to);
    const auto p = drawableCentre(projection.place(a));
    const auto q = drawableCentre(projection.place(b));
    if (p && q) {
        surface.line(static_cast<float>(p->x), static_cast<float>(p->y), static_cast<float>(q->x),
                     static_cast<float>(q->y), colour);
    }
}

}  // namespace

void drawMotion(const OperationMotion& motion, double t, const Axes& turned,
                const Projection& projection, model::ColourValue colour, DrawingSurface& surface) {
    std::vector<model::Vec3> path = motion.pathTo(t);
    for (model::Vec3& p : path) {
        p = turnedAs(turned, p);
    }
    for (std::size_t k = 1; k < path.size(); ++k) {
        drawPiece(path[k - 1], path[k], projection, colour, surface);
    }
    if (reachesTheEye(path.back())) {
        return;
    }
    if (const auto at = drawableCentre(projection.place(path.back()))) {
        surface.polygon(circleCorners(*at, kMovingPointRadius), {colour, colour, 1});
    }
}

}  // namespace view

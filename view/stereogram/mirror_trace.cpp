// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/stereogram/mirror_trace.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace view::stereogram {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

double angleAbout(const PagePoint& centre, const PagePoint& p) {
    return pageAngle({p.right - centre.right, p.down - centre.down});
}

}  // namespace

MirrorTrace mirrorTrace(const model::Vec3& normal) {
    if (normal == model::Vec3{}) {
        throw std::invalid_argument("a mirror plane needs a non-zero normal");
    }
    const double nx = normal[0];
    const double ny = normal[1];
    const double nz = normal[2];
    MirrorTrace trace;
    const double horizontal = std::hypot(nx, ny);
    if (horizontal == 0) {
        trace.from = {kPrimitiveRadius, 0};
        trace.to = trace.from;
        trace.sweepAngle = kFullTurn;
        return trace;
    }
    // The plane meets the equator along (ny, -nx, 0), at both ends of a diameter of the primitive.
    trace.from = onPage(ny / horizontal, -nx / horizontal);
    trace.to = onPage(-ny / horizontal, nx / horizontal);
    if (nz == 0) {
        trace.shape = TraceShape::Diameter;
        trace.radius = 0;
        return trace;
    }
    // A great circle with unit normal n projects onto the circle about (n_x, n_y) / n_z of
    // radius 1 / |n_z|; the part inside the primitive is the projection of its upper half.
    const double length = std::hypot(nx, ny, nz);
    trace.shape = TraceShape::Arc;
    trace.centre = onPage(nx / nz, ny / nz);
    trace.radius = length / std::abs(nz);
    trace.startAngle = angleAbout(trace.centre, trace.from);
    trace.sweepAngle =
        std::remainder(angleAbout(trace.centre, trace.to) - trace.startAngle, kFullTurn);
    return trace;
}

}  // namespace view::stereogram

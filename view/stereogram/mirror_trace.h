// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/scene_state.h"
#include "view/stereogram/stereographic_projection.h"

namespace view::stereogram {

// How a mirror plane's great circle is drawn: the primitive itself for the plane normal to z, a
// diameter for a vertical plane, and for an inclined one the arc of a circle that is the
// projection of the great circle's half above the plane.
enum class TraceShape { Primitive, Diameter, Arc };

struct MirrorTrace {
    TraceShape shape = TraceShape::Primitive;
    // The ends on the primitive of a diameter or an arc; for the primitive, where its turn starts.
    PagePoint from;
    PagePoint to;
    // The circle of an arc or of the primitive; a diameter has none (radius 0).
    PagePoint centre;
    double radius = kPrimitiveRadius;
    // The angle of `from` about `centre` and the turn to `to` through the inside of the primitive,
    // in radians from right toward down; a full turn for the primitive.
    double startAngle = 0;
    double sweepAngle = 0;
};

// The trace of the mirror plane with this Cartesian normal. Throws std::invalid_argument for a
// zero normal.
MirrorTrace mirrorTrace(const model::Vec3& normal);

}  // namespace view::stereogram

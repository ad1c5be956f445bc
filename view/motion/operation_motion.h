// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "model/family/family.h"

namespace view {

// How an operation carries a point to its image: not at all (the identity), along the arc of
// its rotation, along the arc and then straight through the centre (a rotoinversion), or
// straight across (a mirror, straight through its plane; the inversion, through the centre).
enum class MotionKind { Still, Turn, TurnThenThrough, Straight };

// A rotoinversion turns for this share of its time, then goes through the centre.
inline constexpr double kTurnShare = 0.5;
// A path is drawn through this many pieces of the whole motion.
inline constexpr int kPathPieces = 64;

// The motion of one operation of a family on a vector, in time from 0 to 1, Cartesian and
// unturned. Its turn goes about the operation's own axis by the angle of its rotation part, in
// the sense that carries the vector to its image.
class OperationMotion {
public:
    // The vector in the family's axes, as the input boxes hold it.
    OperationMotion(const model::Family& family, int operation, const model::Vec3& vector);

    MotionKind kind() const { return kind_; }
    const model::Vec3& start() const { return start_; }
    const model::Vec3& image() const { return image_; }
    // The unit axis of the turn, and its angle in radians; zero for a motion without one.
    const model::Vec3& axis() const { return axis_; }
    double angle() const { return angle_; }

    // Where the point stands at time t, held within 0 and 1: the vector at 0, its image at 1.
    model::Vec3 at(double t) const;
    // The way from the vector to where it stands at t: the places at each piece passed, then the
    // point at t itself.
    std::vector<model::Vec3> pathTo(double t) const;

private:
    MotionKind kind_ = MotionKind::Still;
    model::Vec3 start_{};
    model::Vec3 image_{};
    model::Vec3 axis_{};
    double angle_ = 0;
};

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/motion/operation_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/exact_matrix.h"
#include "view/vec3_arithmetic.h"

namespace view {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

// v turned about the unit axis k by `angle`, right-handed (Rodrigues' formula).
model::Vec3 turnedAbout(const model::Vec3& v, const model::Vec3& k, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return sum(sum(scaled(v, c), scaled(cross(k, v), s)), scaled(k, dot(k, v) * (1 - c)));
}

}  // namespace

OperationMotion::OperationMotion(const model::Family& family, int operation,
                                 const model::Vec3& vector)
    : start_(family.cartesian(vector)),
      image_(family.cartesian(model::product(family.operation(operation), vector))) {
    const model::OperationFacts& facts = family.facts(operation);
    const bool proper = facts.determinant > 0;
    if (facts.rotationOrder == 1) {
        kind_ = proper ? MotionKind::Still : MotionKind::Straight;
        return;
    }
    // A reflection's proper part is a half turn about its normal; it goes straight across.
    if (!proper && facts.rotationOrder == 2) {
        kind_ = MotionKind::Straight;
        return;
    }
    kind_ = proper ? MotionKind::Turn : MotionKind::TurnThenThrough;
    axis_ = unit(family.cartesian(facts.axis));
    // The rotation part takes the vector to the image, or for a rotoinversion to its opposite;
    // the side it turns it to tells the sense, and a half turn goes either way.
    const model::Vec3 turnedTo = proper ? image_ : scaled(image_, -1);
    const double sense = dot(axis_, cross(start_, turnedTo)) < 0 ? -1 : 1;
    angle_ = sense * kFullTurn / facts.rotationOrder;
}

model::Vec3 OperationMotion::at(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    if (t == 1) {
        return image_;
    }
    switch (kind_) {
        case MotionKind::Still:
            return start_;
        case MotionKind::Turn:
            return turnedAbout(start_, axis_, t * angle_);
        case MotionKind::TurnThenThrough: {
            if (t <= kTurnShare) {
                return turnedAbout(start_, axis_, t / kTurnShare * angle_);
            }
            return between(scaled(image_, -1), image_, (t - kTurnShare) / (1 - kTurnShare));
        }
        case MotionKind::Straight:
            return between(start_, image_, t);
    }
    return start_;
}

std::vector<model::Vec3> OperationMotion::pathTo(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    std::vector<model::Vec3> path;
    for (int k = 0; k < kPathPieces && k < t * kPathPieces; ++k) {
        path.push_back(at(static_cast<double>(k) / kPathPieces));
    }
    path.push_back(at(t));
    return path;
}

}  // namespace view

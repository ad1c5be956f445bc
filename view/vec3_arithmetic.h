// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

#include "model/scene_state.h"

// The few operations on Cartesian vectors that the elements and the motions are made of.
namespace view {

inline model::Vec3 sum(const model::Vec3& a, const model::Vec3& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

inline model::Vec3 difference(const model::Vec3& a, const model::Vec3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

inline model::Vec3 scaled(const model::Vec3& v, double factor) {
    return {factor * v[0], factor * v[1], factor * v[2]};
}

inline double dot(const model::Vec3& a, const model::Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline model::Vec3 cross(const model::Vec3& a, const model::Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline double length(const model::Vec3& v) {
    return std::hypot(v[0], v[1], v[2]);
}

// The zero vector stays zero.
inline model::Vec3 unit(const model::Vec3& v) {
    const double l = length(v);
    return l > 0 ? scaled(v, 1 / l) : v;
}

// The point a share t of the way from a to b.
inline model::Vec3 between(const model::Vec3& a, const model::Vec3& b, double t) {
    return sum(a, scaled(difference(b, a), t));
}

}  // namespace view

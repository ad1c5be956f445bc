// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>

#include "model/scene_state.h"

namespace model {

// The picture's eye stands this far in front of the plane y = 0, which it draws at scale 1: at
// depth y = -50, looking along +y.
inline constexpr double kEyeDistance = 50;

// Whether the point stands at or behind the eye, where no perspective can show it.
bool atOrBehindTheEye(const Vec3& point);

// How many different points among `points` stand at or behind the eye; equal points, which
// share one place in the picture, count once.
int behindTheEyeCount(std::span<const Vec3> points);

// What the tip and the table say of them, in the user's language: "2 points behind the eye,
// not drawn"; empty when there are none.
std::string behindTheEyeLine(int count);

}  // namespace model

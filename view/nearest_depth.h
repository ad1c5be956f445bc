// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <vector>

#include "model/scene_state.h"

namespace view {

// A line that reaches this near the eye, or behind it, is cut here: its far part would be drawn
// beyond any picture.
inline constexpr double kNearestDepth = 1e-4;

// Whether the point lies at the nearest depth drawn, nearer the eye, or behind it.
bool reachesTheEye(const model::Vec3& point);

// The end of the segment from `from`, which lies beyond the nearest depth, to `to` as it can be
// drawn: `to` itself, or where the segment reaches the nearest depth.
model::Vec3 drawnEnd(const model::Vec3& from, const model::Vec3& to);

// The part of the closed polygon through `corners` that lies beyond the nearest depth, cut
// along it; empty when none does.
std::vector<model::Vec3> drawnPart(std::span<const model::Vec3> corners);

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/nearest_depth.h"

#include "model/behind_the_eye.h"

namespace view {
namespace {

// The y of the nearest depth drawn.
constexpr double kNearestY = kNearestDepth - model::kEyeDistance;

}  // namespace

bool reachesTheEye(const model::Vec3& point) {
    return !(point[1] >= kNearestY);
}

model::Vec3 drawnEnd(const model::Vec3& from, const model::Vec3& to) {
    if (!reachesTheEye(to)) {
        return to;
    }
    // The share of the way from `from` is between 0 and 1.
    const double share = (kNearestY - from[1]) / (to[1] - from[1]);
    return {from[0] + share * (to[0] - from[0]), from[1] + share * (to[1] - from[1]),
            from[2] + share * (to[2] - from[2])};
}

std::vector<model::Vec3> drawnPart(std::span<const model::Vec3> corners) {
    std::vector<model::Vec3> part;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const model::Vec3& from = corners[k];
        const model::Vec3& to = corners[(k + 1) % corners.size()];
        const bool fromDrawn = !reachesTheEye(from);
        if (fromDrawn) {
            part.push_back(from);
        }
        if (fromDrawn != !reachesTheEye(to)) {
            part.push_back(fromDrawn ? drawnEnd(from, to) : drawnEnd(to, from));
        }
    }
    return part;
}

}  // namespace view

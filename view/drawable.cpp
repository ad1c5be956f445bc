// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/drawable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace view {
namespace {

// Enough corners that a circle of a few pixels looks round.
constexpr int kCircleCorners = 24;

bool isFinite(ScreenPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool withinLimit(double value) {
    return value >= -kDrawableLimit && value <= kDrawableLimit;
}

// The largest share of the step from `inside` toward `outside` that stays within the limit.
double shareWithinLimit(double inside, double outside) {
    if (withinLimit(outside)) {
        return 1;
    }
    const double bound = outside > 0 ? kDrawableLimit : -kDrawableLimit;
    return (bound - inside) / (outside - inside);
}

}  // namespace

std::optional<ScreenPoint> drawableCentre(ScreenPoint centre) {
    if (!isFinite(centre)) {
        return std::nullopt;
    }
    return ScreenPoint{std::clamp(centre.x, -kDrawableLimit, kDrawableLimit),
                       std::clamp(centre.y, -kDrawableLimit, kDrawableLimit)};
}

std::optional<std::pair<ScreenPoint, ScreenPoint>> drawableLine(ScreenPoint from, ScreenPoint to) {
    if (!isFinite(from) || !isFinite(to)) {
        return std::nullopt;
    }
    const double share = std::min(shareWithinLimit(to.x, from.x), shareWithinLimit(to.y, from.y));
    if (share >= 1) {
        return std::pair{from, to};
    }
    const ScreenPoint near{
        std::clamp(to.x + share * (from.x - to.x), -kDrawableLimit, kDrawableLimit),
        std::clamp(to.y + share * (from.y - to.y), -kDrawableLimit, kDrawableLimit)};
    return std::pair{near, to};
}

std::vector<SurfacePoint> circleCorners(ScreenPoint centre, double radius) {
    std::vector<SurfacePoint> corners;
    for (int k = 0; k < kCircleCorners; ++k) {
        const double angle = 2 * std::numbers::pi * k / kCircleCorners;
        corners.push_back({static_cast<float>(centre.x + radius * std::cos(angle)),
                           static_cast<float>(centre.y + radius * std::sin(angle))});
    }
    return corners;
}

}  // namespace view

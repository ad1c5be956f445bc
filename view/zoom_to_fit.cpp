// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/zoom_to_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "view/drawable.h"
#include "view/picture.h"
#include "view/projection.h"

namespace view {
namespace {

// The zoom value whose scale is 1.
constexpr int kUnitZoom = 0;

// Whether every drawn circle lies wholly inside the surface at `zoom`, judged on the very
// single-precision centres the surface is given.
bool fitsAt(const model::SceneState& state, int drawn, double width, double height, int zoom) {
    const Projection projection(state.DegToRad, zoom, width, height);
    const auto radius = static_cast<float>(kCircleRadius);
    for (int i = 0; i < drawn; ++i) {
        const auto at = drawableCentre(projection.place(state.OrbitPoint[i]));
        if (!at) {
            continue;
        }
        const auto x = static_cast<float>(at->x);
        const auto y = static_cast<float>(at->y);
        if (x - radius < 0 || x + radius > width || y - radius < 0 || y + radius > height) {
            return false;
        }
    }
    return true;
}

// The zoom value at which the farthest circle would touch the edge, from the scale-1 picture:
// the positions move out from the centre in proportion to the scale.
double estimatedFit(const model::SceneState& state, int drawn, double width, double height) {
    const Projection unit(state.DegToRad, kUnitZoom, width, height);
    double scale = std::numeric_limits<double>::infinity();
    for (int i = 0; i < drawn; ++i) {
        const ScreenPoint placed = unit.place(state.OrbitPoint[i]);
        const double dx = std::abs(placed.x - width / 2);
        const double dy = std::abs(placed.y - height / 2);
        if (std::isfinite(dx) && dx > 0) {
            scale = std::min(scale, (width / 2 - kCircleRadius) / dx);
        }
        if (std::isfinite(dy) && dy > 0) {
            scale = std::min(scale, (height / 2 - kCircleRadius) / dy);
        }
    }
    return kZoomDivisor * std::log(scale) / std::log(kZoomBase);
}

}  // namespace

int zoomToFit(const model::SceneState& state, bool polesShown, double width, double height,
              ZoomRange range) {
    const int drawn = entriesDrawn(state, polesShown);
    const double estimate = estimatedFit(state, drawn, width, height);
    // A NaN estimate, of a surface too small for one circle, starts from the bottom.
    int zoom =
        std::isnan(estimate)
            ? range.minimum
            : static_cast<int>(std::clamp(std::floor(estimate), static_cast<double>(range.minimum),
                                          static_cast<double>(range.maximum)));
    // The estimate may be a step off where the rounding of the positions differs.
    while (zoom > range.minimum && !fitsAt(state, drawn, width, height, zoom)) {
        --zoom;
    }
    while (zoom < range.maximum && fitsAt(state, drawn, width, height, zoom + 1)) {
        ++zoom;
    }
    return zoom;
}

}  // namespace view

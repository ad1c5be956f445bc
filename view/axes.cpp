// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/axes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/behind_the_eye.h"
#include "model/notation.h"
#include "view/drawable.h"
#include "view/nearest_depth.h"

namespace view {
namespace {

// An axis whose end is drawn this near the centre, in twips, is seen end on.
constexpr double kEndOnReach = 1;

// Where a label stands beyond the end, along the direction from the centre; straight up and to
// the right for an axis seen end on.
ScreenPoint labelPlace(ScreenPoint end, ScreenPoint centre) {
    const double dx = end.x - centre.x;
    const double dy = end.y - centre.y;
    const double length = std::hypot(dx, dy);
    if (!(length >= kEndOnReach)) {
        const double diagonal = kAxisLabelGap / std::sqrt(2.0);
        return {end.x + diagonal, end.y - diagonal};
    }
    return {end.x + kAxisLabelGap * dx / length, end.y + kAxisLabelGap * dy / length};
}

void drawHalfAxis(const model::Vec3& end, const Projection& projection, ScreenPoint centre,
                  DrawingSurface& surface) {
    if (const auto ends = drawableLine(projection.place(drawnEnd({}, end)), centre)) {
        surface.line(static_cast<float>(ends->first.x), static_cast<float>(ends->first.y),
                     static_cast<float>(ends->second.x), static_cast<float>(ends->second.y),
                     kAxisColour);
    }
}

}  // namespace

model::Vec3 turnedAs(const Axes& axes, const model::Vec3& point) {
    model::Vec3 turned{};
    for (int k = 0; k < model::kDimensions; ++k) {
        for (int j = 0; j < model::kDimensions; ++j) {
            turned[j] += point[k] * axes.units[k][j];
        }
    }
    return turned;
}

Axes axesFor(const model::Vec3& input, const model::Family& family) {
    const double largest = std::max({std::abs(input[0]), std::abs(input[1]), std::abs(input[2])});
    const double reach = largest > 0 ? largest : 1;
    Axes axes;
    for (int k = 0; k < model::kDimensions; ++k) {
        model::Vec3 along{};
        along[k] = reach;
        axes.ends[k] = family.cartesian(along);
        axes.names[k] = family.axisNames()[k];
    }
    return axes;
}

void turnAxes(Axes& axes, double degToRad, std::int16_t buttonIndex) {
    turnAxes(axes, degToRad, rollTurn(buttonIndex));
}

void turnAxes(Axes& axes, double degToRad, const ViewTurn& turn) {
    turnPoints(axes.ends, degToRad, turn);
    turnPoints(axes.units, degToRad, turn);
}

void drawAxes(const Axes& axes, const Projection& projection, ScreenPoint centre,
              DrawingSurface& surface) {
    for (const model::Vec3& end : axes.ends) {
        drawHalfAxis(end, projection, centre, surface);
        drawHalfAxis({-end[0], -end[1], -end[2]}, projection, centre, surface);
    }
    for (int k = 0; k < model::kDimensions; ++k) {
        if (reachesTheEye(axes.ends[k])) {
            continue;
        }
        const ScreenPoint end = projection.place(axes.ends[k]);
        if (const auto at = drawableCentre(labelPlace(end, centre))) {
            surface.text(static_cast<float>(at->x), static_cast<float>(at->y),
                         static_cast<float>(kAxisLabelHeight), axes.names[k], kAxisLabelColour);
        }
    }
}

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/rotation.h"

#include <array>
#include <cmath>

#include "model/operation_table.h"

namespace view {
namespace {

struct Turn {
    int lower;     // coordinate index
    int higher;    // coordinate index
    double steps;  // signed multiple of the roll step
};

constexpr std::array<Turn, kRollButtons> kTurns{{
    {0, 1, -1},  // Left
    {0, 1, +1},  // Right
    {1, 2, -1},  // Up
    {1, 2, +1},  // Down
}};

}  // namespace

void turnView(model::SceneState& state, std::int16_t buttonIndex) {
    turnPoints(
        std::span(state.OrbitPoint).first(static_cast<std::size_t>(model::entryCount(state))),
        state.DegToRad, buttonIndex);
}

void turnPoints(std::span<model::Vec3> points, double degToRad, std::int16_t buttonIndex) {
    const Turn& turn = kTurns[buttonIndex];
    const double angle = turn.steps * kRollStepDegrees * degToRad;
    const double cosT = std::cos(angle);
    const double sinT = std::sin(angle);
    for (model::Vec3& p : points) {
        const double b = p[turn.lower];
        const double a = p[turn.higher];
        const double newLower = b * cosT - a * sinT;
        const double newHigher = b * sinT + a * cosT;
        p[turn.higher] = newHigher;
        p[turn.lower] = newLower;
    }
}

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/rotation.h"

#include <array>
#include <cmath>

#include "model/operation_table.h"

namespace view {
namespace {

struct RollStep {
    TurnAxis axis;
    double steps;  // signed multiple of the roll step
};

constexpr std::array<RollStep, kRollButtons> kRollSteps{{
    {TurnAxis::Vertical, -1},    // Left
    {TurnAxis::Vertical, +1},    // Right
    {TurnAxis::Horizontal, -1},  // Up
    {TurnAxis::Horizontal, +1},  // Down
}};

struct Plane {
    int lower;   // coordinate index
    int higher;  // coordinate index
};

Plane planeOf(TurnAxis axis) {
    return axis == TurnAxis::Vertical ? Plane{0, 1} : Plane{1, 2};
}

std::span<model::Vec3> imagePoints(model::SceneState& state) {
    return std::span(state.OrbitPoint).first(static_cast<std::size_t>(model::entryCount(state)));
}

}  // namespace

ViewTurn rollTurn(std::int16_t buttonIndex) {
    const RollStep& step = kRollSteps[buttonIndex];
    return {step.axis, step.steps * kRollStepDegrees};
}

void turnView(model::SceneState& state, std::int16_t buttonIndex) {
    turnPoints(imagePoints(state), state.DegToRad, buttonIndex);
}

void turnView(model::SceneState& state, const ViewTurn& turn) {
    turnPoints(imagePoints(state), state.DegToRad, turn);
}

void turnPoints(std::span<model::Vec3> points, double degToRad, std::int16_t buttonIndex) {
    turnPoints(points, degToRad, rollTurn(buttonIndex));
}

// A turn by no angle leaves the points exactly where they are.
void turnPoints(std::span<model::Vec3> points, double degToRad, const ViewTurn& turn) {
    if (turn.degrees == 0) {
        return;
    }
    const Plane plane = planeOf(turn.axis);
    const double angle = turn.degrees * degToRad;
    const double cosT = std::cos(angle);
    const double sinT = std::sin(angle);
    for (model::Vec3& p : points) {
        const double b = p[plane.lower];
        const double a = p[plane.higher];
        const double newLower = b * cosT - a * sinT;
        const double newHigher = b * sinT + a * cosT;
        p[plane.higher] = newHigher;
        p[plane.lower] = newLower;
    }
}

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

#include "model/scene_state.h"

namespace view {

inline constexpr double kRollStepDegrees = 5;

// Roll button indices: Left, Right, Up, Down.
inline constexpr std::int16_t kRollLeft = 0;
inline constexpr std::int16_t kRollRight = 1;
inline constexpr std::int16_t kRollUp = 2;
inline constexpr std::int16_t kRollDown = 3;
inline constexpr int kRollButtons = 4;

// The view's axis a turn goes about: the vertical one is the model's z (the turn is in the
// plane of x and y), the horizontal one its x (in the plane of y and z).
enum class TurnAxis { Vertical, Horizontal };

// A turn by any angle, in degrees as the degree factor takes them. A positive angle turns the
// lower coordinate toward the higher one: the near side to the right about the vertical axis,
// down about the horizontal one.
struct ViewTurn {
    TurnAxis axis;
    double degrees;
};

// The turn of one press of a roll button.
ViewTurn rollTurn(std::int16_t buttonIndex);

// Turns every image point by one step: Left and Right about the z axis (in the plane of x
// and y), Up and Down about the x axis (in the plane of y and z). The input vector and the
// table stay as they are.
void turnView(model::SceneState& state, std::int16_t buttonIndex);
// The same by any angle: a turn by the angle of one step is one press of its button.
void turnView(model::SceneState& state, const ViewTurn& turn);

// Turns any points by the same step or angle, with the very arithmetic of turnView.
void turnPoints(std::span<model::Vec3> points, double degToRad, std::int16_t buttonIndex);
void turnPoints(std::span<model::Vec3> points, double degToRad, const ViewTurn& turn);

}  // namespace view

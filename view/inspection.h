// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/colour.h"
#include "model/scene_state.h"
#include "view/entry_set.h"

namespace view {

// Only a point whose squared distance in square twips is below 10 x H can be picked: the
// product is compared as it is, not squared (about 264.6 twips on a 7000-twip surface).
inline constexpr double kPickThresholdPerHeight = 10;

// A tint lies halfway between the point's colour and 256 in each component.
inline constexpr double kTintBase = 128;
inline constexpr double kTintDivisor = 2;

// What the window shows for the point under the pointer.
struct Inspection {
    std::int16_t entry;
    std::array<std::string, model::kMatrixElements> matrixTexts;
    std::array<std::string, model::kDimensions> imageTexts;
    model::ColourValue tint;
};

// What a point's squared distance from (x, y) must be below for the pointer there to pick it.
inline double pickThreshold(float surfaceHeight) {
    return kPickThresholdPerHeight * static_cast<double>(surfaceHeight);
}

// The squared distance in square twips of the entry's point, as last drawn, from (x, y); NaN
// for a point without a position.
inline double squaredDistance(const model::SceneState& state, std::size_t entry, float x, float y) {
    const double dx = state.ScreenX[entry] - static_cast<double>(x);
    const double dy = state.ScreenY[entry] - static_cast<double>(y);
    return dx * dx + dy * dy;
}

// The point drawn nearest to (x, y) within the pick radius, the lowest index among equals;
// none when no point is that near. Positions are those the last picture stored.
// Only `members` are picked; the others, as those of another point group, are passed over.
std::optional<std::int16_t> pointWithinReach(const model::SceneState& state, float surfaceHeight,
                                             float x, float y,
                                             const EntrySet& members = kAllEntries);

// How far from its centre, in twips, a point can be picked: what a tip beside it must keep clear
// of, so that it never lies under a pointer that picks the point.
double pickRadius(float surfaceHeight);

// The light tint of a point's colour shown behind the axis labels.
model::ColourValue tintOf(const model::Rgb& colour);

// An entry's matrix, its image of the input vector (the unturned one, computed afresh from the
// table) and its tint.
Inspection inspectEntry(const model::SceneState& state, std::int16_t entry);

}  // namespace view

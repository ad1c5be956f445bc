// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/colour.h"
#include "model/family/family.h"
#include "model/scene_state.h"
#include "view/drawing_surface.h"
#include "view/projection.h"
#include "view/rotation.h"

namespace view {

// Dim beside the points, and their letters a little brighter, so that they read on black.
inline constexpr model::ColourValue kAxisColour = model::colourValue(72, 88, 136);
inline constexpr model::ColourValue kAxisLabelColour = model::colourValue(128, 144, 200);
inline constexpr double kAxisLabelHeight = 210;  // twips
// A label's centre stands this far beyond its axis's end, away from the picture's centre.
inline constexpr double kAxisLabelGap = 150;  // twips

// The positive ends of the family's axes (x, y, z or a1, a2, c) as the view has turned them,
// with their names; each axis runs through the origin to the opposite of its end. The Cartesian
// unit x, y and z are turned with them, so that whatever else stands in the scene, such as its
// symmetry elements, turns with the points.
struct Axes {
    std::array<model::Vec3, model::kDimensions> ends{};
    std::array<std::string, model::kDimensions> names{"x", "y", "z"};
    std::array<model::Vec3, model::kDimensions> units{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

// A point of the unturned scene, Cartesian, where the view's turns since the axes were made
// have taken it.
model::Vec3 turnedAs(const Axes& axes, const model::Vec3& point);

// The unturned axes of the family, as long as the input's largest coordinate, so that in
// cubic axes they reach the faces of the cube that holds its orbit; a zero vector gets axes
// of length 1.
Axes axesFor(const model::Vec3& input, const model::Family& family);

// Turns the axes by one press of a roll button, exactly as turnView turns the points.
void turnAxes(Axes& axes, double degToRad, std::int16_t buttonIndex);
// The same by any angle, as turnView turns the points by it.
void turnAxes(Axes& axes, double degToRad, const ViewTurn& turn);

// Draws each half axis from its end to the centre, then each positive end's letter beyond it.
// A half axis cut near the eye keeps no letter.
void drawAxes(const Axes& axes, const Projection& projection, ScreenPoint centre,
              DrawingSurface& surface);

}  // namespace view

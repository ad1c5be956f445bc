// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/colour.h"
#include "view/axes.h"
#include "view/drawing_surface.h"
#include "view/motion/operation_motion.h"
#include "view/projection.h"

namespace view {

// The moving point is a filled dot a little larger than the rings, so that it reads as the one
// that moves; twips.
inline constexpr double kMovingPointRadius = 130;

// Draws the motion at time t over the picture, turned as the axes have been: its path so far as
// lines, then the moving point, all in `colour`. What reaches the eye is cut off.
void drawMotion(const OperationMotion& motion, double t, const Axes& turned,
                const Projection& projection, model::ColourValue colour, DrawingSurface& surface);

}  // namespace view

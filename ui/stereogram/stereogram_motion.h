// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <vector>

#include "model/scene_state.h"
#include "ui/stereogram/stereogram_frame.h"

class QPainter;

namespace ui {

// Paints the projection of a point moving along a path, Cartesian, in `colour`: the way so far
// as a thin line, and the point where it stands last as the stereogram marks an image, a dot
// above the plane and an open circle below. Where the way passes through the centre its
// direction turns over at once, and no line joins the two sides.
void paintMotion(QPainter& painter, const StereogramFrame& frame,
                 const std::vector<model::Vec3>& path, const QColor& colour);

}  // namespace ui

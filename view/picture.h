// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "model/colour.h"
#include "model/operation_table.h"
#include "model/scene_state.h"
#include "view/drawing_surface.h"
#include "view/entry_set.h"
#include "view/projection.h"

namespace view {

inline constexpr double kCircleRadius = 100;  // twips
inline constexpr model::ColourValue kCentreLineColour = model::colourValue(64, 64, 64);

// A dimmed ring keeps this share of its point's colour.
inline constexpr double kDimmedShare = 0.3;

// The control values one picture is drawn with.
struct PictureSwitches {
    std::int16_t zoomValue;  // the zoom bar, -1000..100
    bool polePoints;
    bool centreLines;
    // The entries of the chosen point group, and the poles; the others are left out, or drawn
    // as dim rings without lines.
    EntrySet members = kAllEntries;
    bool othersDimmed = false;
};

// The colour a point of this palette colour is drawn in, each component rounded, halves to the
// even one.
model::ColourValue colourOf(const model::Rgb& rgb);

// What a picture draws besides its points, with its projection and its centre: beneath the
// points, then over them. Either may be empty.
using PictureLayer =
    std::function<void(const Projection& projection, ScreenPoint centre, DrawingSurface& surface)>;
struct PictureLayers {
    PictureLayer beneath;
    PictureLayer over;
};

// How many entries, from the first, a picture may draw: the family's operations, and the six
// poles after them when they are shown.
int entriesDrawn(const model::SceneState& state, bool polesShown);

// Clears the surface and draws the whole picture from scratch: for each point in index order
// its circle, then its line to the centre. Stores every point's position in ScreenX and
// ScreenY, hidden pole points included; nothing is sorted or clipped. A point at or behind the
// eye has no position and is not drawn.
void drawPicture(model::SceneState& state, DrawingSurface& surface,
                 const PictureSwitches& switches);

// The same with what the layers draw beneath the points and over them.
void drawPicture(model::SceneState& state, DrawingSurface& surface, const PictureSwitches& switches,
                 const PictureLayers& layers);

}  // namespace view

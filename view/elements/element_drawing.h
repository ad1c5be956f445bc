// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/colour.h"
#include "view/axes.h"
#include "view/drawing_surface.h"
#include "view/elements/picture_elements.h"
#include "view/projection.h"

namespace view {

// Dimmer than the points, so that the orbit stays what the eye finds first: the axes and their
// symbols, and the mirrors' outlines, fainter still.
inline constexpr model::ColourValue kElementColour = model::colourValue(130, 130, 130);
inline constexpr model::ColourValue kMirrorColour = model::colourValue(90, 90, 90);
// The picture's own black, inside an open symbol.
inline constexpr model::ColourValue kElementPaper = model::colourValue(0, 0, 0);
// A mirror's disc lets through what lies beneath it; a lit one a little less.
inline constexpr float kMirrorFillOpacity = 0.12F;
inline constexpr float kLitMirrorFillOpacity = 0.2F;
// An axis reaches this many times the orbit's radius from the centre, a mirror's disc a little
// less, so that the symbols stand clear of it.
inline constexpr double kAxisReach = 1.3;
inline constexpr double kMirrorReach = 1.15;
// The symbols face the eye at one size whatever their depth and the zoom: twips for the
// stereogram's primitive radius, whose fractions their measures are.
inline constexpr double kSymbolScale = 2000;
// The centre of inversion's small open circle, in twips.
inline constexpr double kCentreCircleRadius = 70;
// Straight pieces around a mirror's disc.
inline constexpr int kDiscPieces = 72;

// Which elements a picture draws, and how far they reach.
struct ElementsDrawn {
    // The orbit's radius, the length of the vector; its elements reach a little beyond it.
    double orbitRadius = 1;
    // The element in the highlight colour, none when none is.
    stereogram::ElementRef lit;
    model::ColourValue highlight = 0;
    // All of them, else the lit one alone.
    bool all = true;
};

// Draws the elements in perspective, turned as the axes have been: each mirror as a faint disc
// through the centre, each axis as a line through it with its symbol at both ends, the centre
// of inversion as a small open circle; the lit element over the others. The parts that reach
// the eye are cut off, and a symbol whose end reaches it is left out.
void drawElements(const PictureElements& elements, const ElementsDrawn& drawn, const Axes& turned,
                  const Projection& projection, ScreenPoint centre, DrawingSurface& surface);

// The orbit's radius as the elements take it: the vector's length, 1 for the zero vector.
double orbitRadius(const model::Vec3& cartesianVector);

}  // namespace view

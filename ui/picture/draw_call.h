// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPolygonF>
#include <QString>
#include <span>

#include "model/colour.h"

class QPainter;
class QRect;

namespace ui {

// One drawing call as the surface received it, in single-precision twips.
struct DrawCall {
    enum class Kind { Circle, Line, Text, Polygon };
    Kind kind;
    float x1;  // a text's centre, with y1
    float y1;
    float x2;  // a circle's radius, a text's height
    float y2;  // unused for a circle and a text
    model::ColourValue colour;
    QString text{};  // a text's characters, empty for the other kinds
    // A polygon's corners, its fill and how much of what is beneath the fill hides (0 to 1); its
    // outline is in `colour`, and x1 to y2 are unused.
    QPolygonF corners{};
    model::ColourValue fill = 0;
    float fillOpacity = 0;

    bool operator==(const DrawCall&) const = default;
};

// Paints the calls in order with a painter whose device has `ratio` device pixels to a
// logical one: the picture on screen, in a file and on the clipboard comes from here alone.
void paintCalls(QPainter& painter, std::span<const DrawCall> calls, double ratio);
// The same, leaving out the calls that cannot change a pixel of `deviceArea`, in device pixels
// of the painter's origin.
void paintCalls(QPainter& painter, std::span<const DrawCall> calls, double ratio,
                const QRect& deviceArea);

// The device pixels, at `ratio` to a logical one, that painting the calls may change.
QRect deviceBounds(std::span<const DrawCall> calls, double ratio);

// Whether the calls, painted on a device larger than the picture (of `picture`'s device pixels)
// with a clip between `inside` and `clip`, give inside the clip the very pixels of the picture
// painted alone into an image of its size. Qt rasterises a call that a clip cuts, or at a
// one-pixel pen the device's edge, with pixels of its own: so each call that may meet the clip
// must lie in `inside`, unless the clip holds the whole picture and the pen is wider, and at a
// one-pixel pen in the picture.
bool paintsAsAlone(std::span<const DrawCall> calls, double ratio, const QRect& picture,
                   const QRect& clip, const QRect& inside);

}  // namespace ui

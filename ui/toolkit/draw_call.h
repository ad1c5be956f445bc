#pragma once

#include <span>

#include "model/colour.h"

class QPainter;
class QRect;

namespace ui {

// One drawing call as the surface received it, in single-precision twips.
struct DrawCall {
    enum class Kind { Circle, Line };
    Kind kind;
    float x1;
    float y1;
    float x2;  // a circle's radius
    float y2;  // unused for a circle
    model::ColourValue colour;

    bool operator==(const DrawCall&) const = default;
};

// Paints the calls in order with a painter whose device has `ratio` device pixels to a
// logical one: the picture on screen, in a file and on the clipboard comes from here alone.
void paintCalls(QPainter& painter, std::span<const DrawCall> calls, double ratio);

// The device pixels, at `ratio` to a logical one, that painting the calls may change.
QRect deviceBounds(std::span<const DrawCall> calls, double ratio);

}  // namespace ui

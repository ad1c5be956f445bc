// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/tip_placement.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

// The start of a span of `length` as near `wanted` as the span from `first` to `last` lets it,
// at `first` where it is too short.
int slidInto(int wanted, int length, int first, int last) {
    return std::max(first, std::min(wanted, last + 1 - length));
}

}  // namespace

QPoint tipPlace(const QRect& keepClear, const QSize& size, const QRect& room,
                const QRegion& alsoClear) {
    const int right = keepClear.right() + 1;
    const int below = keepClear.bottom() + 1;
    if (room.isEmpty()) {
        return {right, below};
    }
    const int left = keepClear.left() - size.width();
    const int above = keepClear.top() - size.height();
    const int slidX = slidInto(right, size.width(), room.left(), room.right());
    const int slidY = slidInto(below, size.height(), room.top(), room.bottom());
    const std::array<QPoint, 8> beside{{
        {right, below},
        {right, above},
        {left, below},
        {left, above},
        {slidX, below},
        {slidX, above},
        {right, slidY},
        {left, slidY},
    }};
    for (const bool sparing : {true, false}) {
        for (const QPoint& place : beside) {
            const QRect tip(place, size);
            if (room.contains(tip) && !(sparing && alsoClear.intersects(tip))) {
                return place;
            }
        }
    }
    return {slidX, slidY};
}

}  // namespace ui

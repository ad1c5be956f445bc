// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/window_placement.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <tuple>

namespace ui {
namespace {

// The start of a span of `length` as near `wanted` as the span from `first` to `last` lets it.
int slidInto(int wanted, int length, int first, int last) {
    return std::max(first, std::min(wanted, last + 1 - length));
}

qint64 covered(const QRect& window, std::span<const QRect> parts) {
    qint64 area = 0;
    for (const QRect& part : parts) {
        const QRect both = window.intersected(part);
        area += static_cast<qint64>(both.width()) * both.height();
    }
    return area;
}

}  // namespace

QRect placeBeside(const QRect& owner, const QSize& size, const QRect& room,
                  std::span<const QRect> controls, int gap) {
    if (room.isEmpty()) {
        return {owner.topRight() + QPoint(1 + gap, 0), size};
    }
    const QSize fitted = size.boundedTo(room.size());
    const int level = slidInto(owner.top(), fitted.height(), room.top(), room.bottom());
    const int flush = slidInto(owner.left(), fitted.width(), room.left(), room.right());
    const std::array<QPoint, 4> sides{{
        {owner.right() + 1 + gap, level},
        {owner.left() - gap - fitted.width(), level},
        {flush, owner.bottom() + 1 + gap},
        {flush, owner.top() - gap - fitted.height()},
    }};
    for (const QPoint& place : sides) {
        if (room.contains(QRect(place, fitted))) {
            return {place, fitted};
        }
    }
    // No side has room: over the owner, against an edge of the room or in a corner.
    const int rightmost = room.right() + 1 - fitted.width();
    const int lowest = room.bottom() + 1 - fitted.height();
    const std::array<QPoint, 8> over{{
        {rightmost, level},
        {room.left(), level},
        {flush, lowest},
        {flush, room.top()},
        {rightmost, room.top()},
        {room.left(), room.top()},
        {rightmost, lowest},
        {room.left(), lowest},
    }};
    const std::array<QRect, 1> ownerAlone{owner};
    auto hidden = [&](const QPoint& place) {
        const QRect window(place, fitted);
        return std::make_tuple(covered(window, controls), covered(window, ownerAlone));
    };
    const auto best =
        std::min_element(over.begin(), over.end(),
                         [&](const QPoint& a, const QPoint& b) { return hidden(a) < hidden(b); });
    return {*best, fitted};
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <span>

namespace ui {

// Where a window of `size` opens beside `owner`, the window it belongs to, all in one system of
// logical pixels and each window with its frame: `gap` away from the owner on the first side
// where it fits wholly inside `room`, right, left, below, then above, level with the owner's top
// (or its left edge) as far as the room lets it. Where no side has room, at the place inside the
// room that covers least of `controls`, then least of the owner. A size larger than the room is
// cut to it, so that the window is always wholly inside.
QRect placeBeside(const QRect& owner, const QSize& size, const QRect& room,
                  std::span<const QRect> controls, int gap);

}  // namespace ui

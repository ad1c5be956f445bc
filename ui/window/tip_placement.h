// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace ui {

// Where the top-left corner of a tip of `size` goes beside `keepClear`, within `room`, all in
// one coordinate system: at the first corner of keepClear where it fits, below and right first
// as tool tips go; where no corner fits, in the band below, above, right or left of keepClear,
// slid along it as far as the room needs; where nothing beside it fits, below and right of it
// as near as the room allows, covering it. An empty room takes the first corner. Of these places
// the first that also leaves `alsoClear` in sight wins, where one does.
QPoint tipPlace(const QRect& keepClear, const QSize& size, const QRect& room,
                const QRegion& alsoClear = {});

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/stereogram_frame.h"

#include <algorithm>

namespace ui {

view::stereogram::PagePoint StereogramFrame::pageOf(const QPointF& at) const {
    if (radius <= 0) {
        return {};
    }
    const QPointF offset = (at - centre) / radius;
    return {offset.x(), offset.y()};
}

QRectF StereogramFrame::paper() const {
    const qreal half = radius * (1 + kFrameMargin);
    return {centre - QPointF(half, half), QSizeF(2 * half, 2 * half)};
}

StereogramFrame frameIn(const QRectF& area) {
    const qreal side = std::min(area.width(), area.height());
    return {area.center(), std::max<qreal>(0, side / 2 / (1 + kFrameMargin))};
}

}  // namespace ui

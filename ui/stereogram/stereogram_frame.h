// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>

#include "view/stereogram/stereographic_projection.h"

namespace ui {

// Room around the primitive, as a fraction of its radius, for the symbols that stand on it and
// the label of the vector's own image.
inline constexpr double kFrameMargin = 0.12;

// Where a stereogram's primitive stands on a painter's device, in logical pixels: every size of
// the drawing is a fraction of its radius, so the drawing scales as a whole.
struct StereogramFrame {
    QPointF centre;
    qreal radius = 0;

    QPointF at(const view::stereogram::PagePoint& p) const {
        return centre + radius * QPointF(p.right, p.down);
    }
    // A length given as a fraction of the primitive's radius.
    qreal length(double fraction) const { return radius * fraction; }
    view::stereogram::PagePoint pageOf(const QPointF& at) const;
    // The square of the primitive with its margin, which the drawing keeps inside.
    QRectF paper() const;
};

// The largest primitive that fits, with its margin, in the middle of `area`: the drawing keeps
// its aspect whatever the area's.
StereogramFrame frameIn(const QRectF& area);

}  // namespace ui

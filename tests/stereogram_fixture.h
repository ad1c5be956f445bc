// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBackingStore>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "model/colour.h"
#include "model/exact_matrix.h"
#include "model/operation_table.h"
#include "model/scene_state.h"
#include "paint_count.h"
#include "scene_fixture.h"
#include "ui/stereogram/stereogram_frame.h"
#include "ui/stereogram/stereogram_group.h"

namespace fixture {

// A group as the main window hands one over: with the colour of each member's entry.
inline ui::StereogramGroup groupFromTable(const model::SceneState& table,
                                          const model::PointGroup& pointGroup) {
    ui::StereogramGroup group{&pointGroup, {}};
    for (const int entry : pointGroup.members) {
        const model::Rgb& rgb = table.PointColor[entry];
        group.colours.push_back(model::colourValue(
            static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2])));
    }
    return group;
}

// Where the Tables draw the direction of w, worked out apart from the code under test: seen
// from +z, x pointing down and y to the right, the lower hemisphere folded onto the upper.
inline QPointF placeOf(const ui::StereogramFrame& frame, const model::Vec3& w) {
    const double length = std::hypot(w[0], w[1], w[2]);
    const double scale = frame.radius / (length + std::abs(w[2]));
    return frame.centre + QPointF(w[1] * scale, w[0] * scale);
}

inline int brightness(const QColor& colour) {
    return std::max({colour.red(), colour.green(), colour.blue()});
}

// What the screen shows of a widget once its repaints are delivered, as its window's backing
// store holds it: repaints of a part leave the rest as it was. Null where the store is no image.
inline QImage onScreen(const QWidget& widget) {
    deliverPostedEvents();
    QPaintDevice* store = widget.window()->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) {
        return {};
    }
    const qreal ratio = widget.devicePixelRatioF();
    const QRect area(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    return static_cast<QImage*>(store)->copy(
        QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect());
}

// Black ink and white paper, with room for the smoothing of edges.
inline constexpr int kInkBelow = 96;
inline constexpr int kPaperAbove = 224;

inline bool inkAt(const QImage& image, QPointF at) {
    return brightness(image.pixelColor(at.toPoint())) < kInkBelow;
}

inline bool paperAt(const QImage& image, QPointF at) {
    return brightness(image.pixelColor(at.toPoint())) > kPaperAbove;
}

// Whether a circle of this radius about `at` is drawn in ink all round: at each sample, some
// pixel within a pixel of the circle is ink.
inline bool inkRingAt(const QImage& image, QPointF at, double radius) {
    constexpr int kSamples = 16;
    for (int k = 0; k < kSamples; ++k) {
        const double angle = 2 * M_PI * k / kSamples;
        const QPoint on =
            (at + QPointF(radius * std::cos(angle), radius * std::sin(angle))).toPoint();
        bool inked = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                inked = inked || inkAt(image, on + QPointF(dx, dy));
            }
        }
        if (!inked) {
            return false;
        }
    }
    return true;
}

}  // namespace fixture

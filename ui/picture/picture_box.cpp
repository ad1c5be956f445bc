// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/picture_box.h"

#include <QImage>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "ui/toolkit/twips.h"

namespace ui {

PictureBox::PictureBox(Window& window, const std::string& name) : ControlOf(window, name) {}

void PictureBox::setBackColour(model::ColourValue colour) {
    widget()->setBackground(colour);
}

void PictureBox::clear() {
    widget()->clear();
}

float PictureBox::outerWidth() const {
    return static_cast<float>(width());
}

float PictureBox::outerHeight() const {
    return static_cast<float>(height());
}

void PictureBox::circle(float x, float y, float radius, model::ColourValue colour) {
    widget()->add({DrawCall::Kind::Circle, x, y, radius, 0, colour});
}

void PictureBox::line(float x1, float y1, float x2, float y2, model::ColourValue colour) {
    widget()->add({DrawCall::Kind::Line, x1, y1, x2, y2, colour});
}

void PictureBox::polygon(std::span<const view::SurfacePoint> corners,
                         const view::PolygonLook& look) {
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(corners.size()));
    for (const view::SurfacePoint& corner : corners) {
        points << QPointF(corner.x, corner.y);
    }
    widget()->add({DrawCall::Kind::Polygon,
                   0,
                   0,
                   0,
                   0,
                   look.outline,
                   {},
                   points,
                   look.fill,
                   look.fillOpacity});
}

void PictureBox::text(float x, float y, float height, const std::string& text,
                      model::ColourValue colour) {
    widget()->add({DrawCall::Kind::Text, x, y, height, 0, colour, QString::fromStdString(text)});
}

QImage PictureBox::picture() const {
    return widget()->picture();
}

std::optional<QRect> PictureBox::circleOnScreen(double x, double y, double radius) const {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    const TwipsToPixels pixels;
    const QPointF centre(pixels(std::clamp(x, 0.0, width())), pixels(std::clamp(y, 0.0, height())));
    const double reach = pixels(radius);
    return QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))
        .toAlignedRect()
        .translated(widget()->mapToGlobal(QPoint(0, 0)));
}

}  // namespace ui

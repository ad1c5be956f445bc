// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/colour.h"
#include "ui/picture/draw_call.h"
#include "ui/picture/surface_widget.h"
#include "ui/toolkit/control.h"
#include "view/drawing_surface.h"

class QImage;

namespace ui {

// A drawing surface without a frame, measured in twips from its top-left corner. It keeps
// the calls made since it was last cleared and paints them at the device's resolution in every
// repaint, so a covered or minimised window never loses its picture.
class PictureBox : public ControlOf<SurfaceWidget>, public view::DrawingSurface {
public:
    static constexpr auto click = &SurfaceWidget::clicked;
    static constexpr auto mouseMove = &SurfaceWidget::mouseMoved;
    static constexpr auto drag = &SurfaceWidget::dragTurned;
    static constexpr auto contextMenu = &SurfaceWidget::contextMenuRequested;
    static constexpr auto keyDown = &SurfaceWidget::keyPressed;
    static constexpr auto wheel = &SurfaceWidget::wheelTurned;
    static constexpr auto mouseLeave = &SurfaceWidget::pointerLeft;
    static constexpr auto lostFocus = &SurfaceWidget::focusLeft;

    PictureBox(Window& window, const std::string& name);

    void setBackColour(model::ColourValue colour);
    model::ColourValue backColour() const { return widget()->background(); }

    void clear() override;
    float outerWidth() const override;
    float outerHeight() const override;
    void circle(float x, float y, float radius, model::ColourValue colour) override;
    void line(float x1, float y1, float x2, float y2, model::ColourValue colour) override;
    void polygon(std::span<const view::SurfacePoint> corners,
                 const view::PolygonLook& look) override;
    void text(float x, float y, float height, const std::string& text,
              model::ColourValue colour) override;

    const std::vector<DrawCall>& drawnSinceClear() const { return widget()->calls(); }
    // How often the surface has been cleared, each picture starting with one.
    std::uint64_t clearCount() const { return widget()->clearCount(); }
    // The picture as shown, at the device's resolution, rendered afresh from the calls.
    QImage picture() const;

    // Where the circle of `radius` twips centred at (x, y) lies on the screen, in global
    // logical pixels; a centre beyond the surface's edge is taken at the edge. None for a centre
    // that has no place.
    std::optional<QRect> circleOnScreen(double x, double y, double radius) const;
};

}  // namespace ui

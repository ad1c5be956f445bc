#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/colour.h"
#include "ui/toolkit/control.h"
#include "ui/toolkit/draw_call.h"
#include "ui/toolkit/point_tip.h"
#include "ui/toolkit/surface_widget.h"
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

    const std::vector<DrawCall>& drawnSinceClear() const { return widget()->calls(); }
    // How often the surface has been cleared, each picture starting with one.
    std::uint64_t clearCount() const { return widget()->clearCount(); }
    // The picture as shown, at the device's resolution, rendered afresh from the calls.
    QImage picture() const;

    // Shows `text` at once in a tip beside the circle of `radius` twips centred at (x, y),
    // never over it, and gives it to screen readers as the picture's description. A centre
    // beyond the surface's edge is taken at the edge.
    void showTip(double x, double y, double radius, const std::string& text);
    void hideTip();
    bool tipShown() const;
    // Made when first asked for: most sessions start without one.
    const PointTip& tip() const;

private:
    PointTip& ownTip() const;

    mutable PointTip* tip_ = nullptr;
};

}  // namespace ui

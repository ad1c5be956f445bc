#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/colour.h"
#include "ui/toolkit/control.h"
#include "view/drawing_surface.h"

class QImage;

namespace ui {

class Window;
class SurfaceWidget;

// One drawing call as the surface received it, in single-precision twips.
struct DrawCall {
    enum class Kind { Circle, Line };
    Kind kind;
    float x1;
    float y1;
    float x2;  // a circle's radius
    float y2;  // unused for a circle
    model::ColourValue colour;

    bool operator==(const DrawCall&) const = default;
};

// A drawing surface without a frame, measured in twips from its top-left corner. It keeps
// the calls made since it was last cleared and shows them from a retained image at the
// device's resolution, so a covered or minimised window never loses its picture.
class PictureBox : public Control, public view::DrawingSurface {
public:
    // Mouse buttons and modifier keys as a move reports them.
    static constexpr std::int16_t kLeftButton = 1;
    static constexpr std::int16_t kRightButton = 2;
    static constexpr std::int16_t kMiddleButton = 4;
    static constexpr std::int16_t kShiftKey = 1;
    static constexpr std::int16_t kCtrlKey = 2;
    static constexpr std::int16_t kAltKey = 4;

    using MouseMoveHandler =
        std::function<void(std::int16_t buttons, std::int16_t modifiers, float x, float y)>;

    PictureBox(Window& window, const std::string& name);
    ~PictureBox() override;

    void setBackColour(model::ColourValue colour);

    void clear() override;
    float outerWidth() const override;
    float outerHeight() const override;
    void circle(float x, float y, float radius, model::ColourValue colour) override;
    void line(float x1, float y1, float x2, float y2, model::ColourValue colour) override;

    const std::vector<DrawCall>& drawnSinceClear() const { return calls_; }
    // How often the surface has been cleared, each picture starting with one.
    std::uint64_t clearCount() const { return clearCount_; }
    // The picture as shown, at the device's resolution.
    QImage picture() const;

    void onClick(std::function<void()> handler);
    void onMouseMove(MouseMoveHandler handler);

private:
    friend class SurfaceWidget;

    void record(const DrawCall& call);

    SurfaceWidget* surface_;
    model::ColourValue background_ = 0;
    std::vector<DrawCall> calls_;
    std::uint64_t clearCount_ = 0;
    std::function<void()> clickHandler_;
    MouseMoveHandler mouseMoveHandler_;
};

}  // namespace ui

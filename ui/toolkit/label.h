#pragma once

#include <string>

#include "ui/toolkit/text_control.h"

namespace ui {

class Window;
class FittingLabel;

// A caption on an opaque background, without a frame; it never takes the focus.
class Label : public TextControl {
public:
    Label(Window& window, const std::string& name);

    // A carriage return and line feed start a second line.
    void setText(const std::string& caption) override;
    void setForeColour(model::ColourValue colour) override;
    void setBackColour(model::ColourValue colour) override;
    void setCentred() override;
    model::ColourValue backColour() const;
    // Below 1 where the caption is wider than the label and drawn narrower to show whole.
    double captionScale() const;

private:
    FittingLabel* label_;
};

}  // namespace ui

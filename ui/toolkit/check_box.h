#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/toolkit/control.h"

namespace ui {

class Window;
class FittingCheckBox;

// A check box of value 0 (unchecked) or 1 (checked). Its click event comes after the value
// has changed, whether the user changed it or the program did.
class CheckBox : public Control {
public:
    static constexpr std::int16_t kUnchecked = 0;
    static constexpr std::int16_t kChecked = 1;

    CheckBox(Window& window, const std::string& name);

    void setCaption(const std::string& caption);
    std::int16_t value() const;
    void setValue(std::int16_t value);
    void onClick(std::function<void()> handler);
    // Below 1 where the caption is wider than its room and drawn narrower to show whole.
    double captionScale() const;

private:
    void raiseClick();

    FittingCheckBox* box_;
    std::function<void()> clickHandler_;
};

}  // namespace ui

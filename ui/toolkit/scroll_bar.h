#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/toolkit/control.h"

class QScrollBar;

namespace ui {

class Window;

// A vertical scroll bar, its minimum at the top, stepping by 1 on an arrow and in the track.
// Its change event comes once for every change of value: an arrow or track click, a key, a
// value set by the program, and a dragged thumb when it is let go, never during the drag.
class ScrollBar : public Control {
public:
    ScrollBar(Window& window, const std::string& name);

    void setMinimum(std::int16_t minimum);
    void setMaximum(std::int16_t maximum);
    void setValue(std::int16_t value);
    std::int16_t minimum() const;
    std::int16_t maximum() const;
    std::int16_t value() const;
    void onChange(std::function<void()> handler);

private:
    QScrollBar* bar_;
    std::function<void()> changeHandler_;
};

}  // namespace ui

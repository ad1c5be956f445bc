#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/control.h"

class QPushButton;

namespace ui {

class Window;

// A push button; the letter after "&" in its caption is underlined and Alt with it clicks, as
// do Space and Return while it has the focus.
class PushButton : public Control {
public:
    PushButton(Window& window, const std::string& name);

    void setCaption(const std::string& caption);
    void onClick(std::function<void()> handler);

private:
    QPushButton* button_;
    std::function<void()> clickHandler_;
};

}  // namespace ui

#pragma once

#include <QLineEdit>
#include <string>

#include "ui/toolkit/control.h"
#include "ui/toolkit/text_control.h"

namespace ui {

// A single-line, editable text box.
class TextBox : public ControlOf<QLineEdit, TextControl> {
public:
    // Return or Enter while the box has the focus.
    static constexpr auto enterPressed = &QLineEdit::returnPressed;

    TextBox(Window& window, const std::string& name);

    // The current text as typed.
    std::string text() const;
    // A text wider than the box shows its beginning.
    void setText(const std::string& text) override;
    void setCentred() override;
};

}  // namespace ui

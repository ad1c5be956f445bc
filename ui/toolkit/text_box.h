#pragma once

#include <string>

#include "ui/toolkit/text_control.h"

class QLineEdit;

namespace ui {

class Window;

// A single-line, editable text box.
class TextBox : public TextControl {
public:
    TextBox(Window& window, const std::string& name);

    // The current text as typed.
    std::string text() const;
    // A text wider than the box shows its beginning.
    void setText(const std::string& text) override;
    void setForeColour(model::ColourValue colour) override;
    void setBackColour(model::ColourValue colour) override;
    void setCentred() override;

private:
    QLineEdit* edit_;
};

}  // namespace ui

#include "ui/toolkit/text_box.h"

namespace ui {

TextBox::TextBox(Window& window, const std::string& name) : ControlOf(window, name) {
    // The default side margins leave a large font no room in a one-cell box.
    widget()->setTextMargins(0, 0, 0, 0);
    widget()->setContentsMargins(0, 0, 0, 0);
}

std::string TextBox::text() const {
    return widget()->text().toStdString();
}

void TextBox::setText(const std::string& text) {
    widget()->setText(QString::fromStdString(text));
    widget()->setCursorPosition(0);
}

void TextBox::setCentred() {
    widget()->setAlignment(Qt::AlignCenter);
}

}  // namespace ui

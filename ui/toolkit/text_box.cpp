#include "ui/toolkit/text_box.h"

namespace ui {

TextBox::TextBox(Window& window, const std::string& name) : ControlOf(window, name) {
    // The default side margins leave a large font no room in a one-cell box.
    widget()->setTextMargins(0, 0, 0, 0);
    widget()->setContentsMargins(0, 0, 0, 0);
    // Typing, moving the cursor or selecting all tell the box it may show something else now.
    const auto disturb = [this] { disturbed_ = true; };
    QObject::connect(widget(), &QLineEdit::textChanged, widget(), disturb);
    QObject::connect(widget(), &QLineEdit::cursorPositionChanged, widget(), disturb);
    QObject::connect(widget(), &QLineEdit::selectionChanged, widget(), disturb);
}

std::string TextBox::text() const {
    return widget()->text().toStdString();
}

void TextBox::setText(const std::string& text) {
    if (text == written_ && !disturbed_) {
        return;
    }
    if (text != written_) {
        written_ = text;
        writtenText_ = QString::fromStdString(text);
    }
    QLineEdit* edit = widget();
    if (edit->text() != writtenText_) {
        edit->setText(writtenText_);
    }
    // The cursor at the start, nothing selected: the box shows the beginning of the text.
    if (edit->cursorPosition() != 0 || edit->hasSelectedText()) {
        edit->setCursorPosition(0);
    }
    disturbed_ = false;
}

void TextBox::setCentred() {
    widget()->setAlignment(Qt::AlignCenter);
}

}  // namespace ui

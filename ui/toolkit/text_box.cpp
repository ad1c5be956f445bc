#include "ui/toolkit/text_box.h"

#include <QLineEdit>
#include <QPalette>

#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/window.h"

namespace ui {

TextBox::TextBox(Window& window, const std::string& name)
    : TextControl(new QLineEdit(window.widget()), name), edit_(static_cast<QLineEdit*>(widget())) {
    // The default side margins leave a large font no room in a one-cell box.
    edit_->setTextMargins(0, 0, 0, 0);
    edit_->setContentsMargins(0, 0, 0, 0);
}

std::string TextBox::text() const {
    return edit_->text().toStdString();
}

void TextBox::setText(const std::string& text) {
    edit_->setText(QString::fromStdString(text));
    edit_->setCursorPosition(0);
}

void TextBox::setForeColour(model::ColourValue colour) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, toQColor(colour));
    edit_->setPalette(palette);
}

void TextBox::setBackColour(model::ColourValue colour) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    edit_->setPalette(palette);
}

void TextBox::setCentred() {
    edit_->setAlignment(Qt::AlignCenter);
}

}  // namespace ui

#include "ui/toolkit/push_button.h"

#include <QPushButton>

#include "ui/toolkit/window.h"

namespace ui {

PushButton::PushButton(Window& window, const std::string& name)
    : Control(new QPushButton(window.widget()), name),
      button_(static_cast<QPushButton*>(widget())) {
    // Outside a dialog a focused button ignores Return unless it is auto-default.
    button_->setAutoDefault(true);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (clickHandler_) {
            clickHandler_();
        }
    });
}

void PushButton::setCaption(const std::string& caption) {
    button_->setText(QString::fromStdString(caption));
}

void PushButton::onClick(std::function<void()> handler) {
    clickHandler_ = std::move(handler);
}

}  // namespace ui

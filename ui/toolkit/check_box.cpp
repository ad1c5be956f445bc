#include "ui/toolkit/check_box.h"

#include <QCheckBox>

#include "ui/toolkit/window.h"

namespace ui {

CheckBox::CheckBox(Window& window, const std::string& name)
    : Control(new QCheckBox(window.widget()), name), box_(static_cast<QCheckBox*>(widget())) {
    QObject::connect(box_, &QCheckBox::clicked, [this] { raiseClick(); });
}

void CheckBox::setCaption(const std::string& caption) {
    box_->setText(QString::fromStdString(caption));
}

std::int16_t CheckBox::value() const { return box_->isChecked() ? kChecked : kUnchecked; }

void CheckBox::setValue(std::int16_t value) {
    const bool checked = value != kUnchecked;
    if (checked == box_->isChecked()) {
        return;
    }
    box_->setChecked(checked);
    raiseClick();
}

void CheckBox::onClick(std::function<void()> handler) { clickHandler_ = std::move(handler); }

void CheckBox::raiseClick() {
    if (clickHandler_) {
        clickHandler_();
    }
}

}  // namespace ui

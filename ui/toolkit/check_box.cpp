#include "ui/toolkit/check_box.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/toolkit/caption_fit.h"
#include "ui/toolkit/window.h"

namespace ui {

CheckBox::CheckBox(Window& window, const std::string& name)
    : Control(new QCheckBox(window.widget()), name), box_(static_cast<QCheckBox*>(widget())) {
    QObject::connect(box_, &QCheckBox::clicked, [this] { raiseClick(); });
    fit_ = new CaptionFit(
        box_, [this] { return box_->text(); }, [this] { return captionRoom(); });
}

void CheckBox::setCaption(const std::string& caption) {
    box_->setText(QString::fromStdString(caption));
    box_->setToolTip(box_->text());
    fit_->refit();
}

int CheckBox::captionRoom() const {
    QStyleOptionButton option;
    option.initFrom(box_);
    return box_->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box_).width();
}

std::int16_t CheckBox::value() const {
    return box_->isChecked() ? kChecked : kUnchecked;
}

void CheckBox::setValue(std::int16_t value) {
    const bool checked = value != kUnchecked;
    if (checked == box_->isChecked()) {
        return;
    }
    box_->setChecked(checked);
    raiseClick();
}

void CheckBox::onClick(std::function<void()> handler) {
    clickHandler_ = std::move(handler);
}

void CheckBox::raiseClick() {
    if (clickHandler_) {
        clickHandler_();
    }
}

}  // namespace ui

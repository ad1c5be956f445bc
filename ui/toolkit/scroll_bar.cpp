#include "ui/toolkit/scroll_bar.h"

#include <QScrollBar>

#include "ui/toolkit/window.h"

namespace ui {
namespace {

constexpr int kStep = 1;

}  // namespace

ScrollBar::ScrollBar(Window& window, const std::string& name)
    : Control(new QScrollBar(Qt::Vertical, window.widget()), name),
      bar_(static_cast<QScrollBar*>(widget())) {
    bar_->setSingleStep(kStep);
    bar_->setPageStep(kStep);
    // Without tracking a drag reports its value once, on release.
    bar_->setTracking(false);
    bar_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar_, &QScrollBar::valueChanged, [this] {
        if (changeHandler_) {
            changeHandler_();
        }
    });
}

void ScrollBar::setMinimum(std::int16_t minimum) {
    bar_->setMinimum(minimum);
}

void ScrollBar::setMaximum(std::int16_t maximum) {
    bar_->setMaximum(maximum);
}

void ScrollBar::setValue(std::int16_t value) {
    bar_->setValue(value);
}

std::int16_t ScrollBar::minimum() const {
    return static_cast<std::int16_t>(bar_->minimum());
}

std::int16_t ScrollBar::maximum() const {
    return static_cast<std::int16_t>(bar_->maximum());
}

std::int16_t ScrollBar::value() const {
    return static_cast<std::int16_t>(bar_->value());
}

void ScrollBar::onChange(std::function<void()> handler) {
    changeHandler_ = std::move(handler);
}

}  // namespace ui

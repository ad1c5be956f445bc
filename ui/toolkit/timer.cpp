#include "ui/toolkit/timer.h"

#include <QTimer>

namespace ui {

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (tickHandler_) {
            tickHandler_();
        }
    });
}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    apply();
}

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    apply();
}

bool Timer::isTicking() const {
    return timer_->isActive();
}

void Timer::onTick(std::function<void()> handler) {
    tickHandler_ = std::move(handler);
}

void Timer::apply() {
    if (enabled_ && interval_ > 0) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

}  // namespace ui

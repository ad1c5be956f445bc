#include "ui/toolkit/scroll_bar.h"

#include <QPainter>
#include <QProxyStyle>

#include "ui/toolkit/focus_mark.h"

namespace ui {
namespace {

constexpr int kStep = 1;

// A thumb as long as the bar is wide: with a step of 1 in a range of 1100, some styles would
// draw it a few pixels long.
class ThumbStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ScrollBarSliderMin && widget != nullptr) {
            return std::max(value, widget->width());
        }
        return value;
    }
};

}  // namespace

ZoomBar::ZoomBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    auto* style = new ThumbStyle;
    style->setParent(this);
    setStyle(style);
    // The style's own light colours: a dark desktop palette would draw the thumb dark on a dark
    // track.
    setPalette(style->standardPalette());
}

void ZoomBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusMark(painter, rect(), palette());
    }
}

ScrollBar::ScrollBar(Window& window, const std::string& name) : ControlOf(window, name) {
    widget()->setSingleStep(kStep);
    widget()->setPageStep(kStep);
    // Without tracking a drag reports its value once, on release.
    widget()->setTracking(false);
    widget()->setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::setMinimum(std::int16_t minimum) {
    widget()->setMinimum(minimum);
}

void ScrollBar::setMaximum(std::int16_t maximum) {
    widget()->setMaximum(maximum);
}

void ScrollBar::setValue(std::int16_t value) {
    widget()->setValue(value);
}

std::int16_t ScrollBar::minimum() const {
    return static_cast<std::int16_t>(widget()->minimum());
}

std::int16_t ScrollBar::maximum() const {
    return static_cast<std::int16_t>(widget()->maximum());
}

std::int16_t ScrollBar::value() const {
    return static_cast<std::int16_t>(widget()->value());
}

}  // namespace ui

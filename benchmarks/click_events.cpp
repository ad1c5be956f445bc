// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/click_events.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QtTest>
#include <array>

#include "benchmarks/window_under_test.h"

namespace bench {
namespace {

// Even, so that the zoom and the lines are back where they were once warmed up.
constexpr int kWarmUpClicks = 2;

void click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::KeyboardModifiers(), at);
}

// The middle of one of a scroll bar's parts, as its style lays it out.
QPoint middleOf(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    const QPoint middle =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    const bool hit =
        bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, middle, bar) == part;
    return hit ? middle : QPoint();
}

QPoint middleOfIndicator(const QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

class RollClick : public UserEvent {
public:
    const char* id() const override { return "roll_click"; }

    QString warmUp(const WindowUnderTest& window) override {
        for (int k = -kWarmUpClicks; k < 0; ++k) {
            perform(window, k);
        }
        return {};
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override { return window.rollLeft; }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int /*k*/) override {
        placedBefore_ = window.scene().ScreenX;
        return {window.picture};
    }

    void perform(const WindowUnderTest& window, int /*k*/) override {
        click(window.rollLeft, window.rollLeft->rect().center());
    }

    QString check(const WindowUnderTest& window, int /*k*/) const override {
        if (window.scene().ScreenX == placedBefore_) {
            return window.name + " picture did not turn";
        }
        return {};
    }

private:
    std::array<double, model::kMostEntries> placedBefore_{};
};

class ZoomStep : public UserEvent {
public:
    const char* id() const override { return "zoom_step"; }

    QString warmUp(const WindowUnderTest& window) override {
        start_ = window.zoom->value();
        down_ = middleOf(window.zoom, QStyle::SC_ScrollBarAddLine);
        up_ = middleOf(window.zoom, QStyle::SC_ScrollBarSubLine);
        if (down_.isNull() || up_.isNull()) {
            return window.name + " zoom bar has no arrows to click";
        }
        for (int k = -kWarmUpClicks; k < 0; ++k) {
            perform(window, k);
        }
        return {};
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override { return window.zoom; }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int /*k*/) override {
        return {window.picture};
    }

    void perform(const WindowUnderTest& window, int k) override {
        click(window.zoom, k % 2 == 0 ? down_ : up_);
    }

    QString check(const WindowUnderTest& window, int k) const override {
        const int expected = k % 2 == 0 ? start_ + window.zoom->singleStep() : start_;
        if (window.zoom->value() != expected) {
            return QString("%1 zoom is %2 instead of %3")
                .arg(window.name)
                .arg(window.zoom->value())
                .arg(expected);
        }
        return {};
    }

private:
    int start_ = 0;
    QPoint down_;
    QPoint up_;
};

class Redraw : public UserEvent {
public:
    const char* id() const override { return "redraw"; }

    QString warmUp(const WindowUnderTest& window) override {
        start_ = window.lines->isChecked();
        for (int k = -kWarmUpClicks; k < 0; ++k) {
            perform(window, k);
        }
        return window.lines->isChecked() == start_ ? QString()
                                                   : window.name + " line check box did not turn";
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override { return window.lines; }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int /*k*/) override {
        return {window.picture};
    }

    void perform(const WindowUnderTest& window, int /*k*/) override {
        click(window.lines, middleOfIndicator(window.lines));
    }

    QString check(const WindowUnderTest& window, int k) const override {
        const bool expected = k % 2 == 0 ? !start_ : start_;
        if (window.lines->isChecked() != expected) {
            return window.name + " line check box did not turn";
        }
        return {};
    }

private:
    bool start_ = false;
};

}  // namespace

std::unique_ptr<UserEvent> rollClick() {
    return std::make_unique<RollClick>();
}

std::unique_ptr<UserEvent> zoomStep() {
    return std::make_unique<ZoomStep>();
}

std::unique_ptr<UserEvent> redraw() {
    return std::make_unique<Redraw>();
}

}  // namespace bench

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/drag_events.h"

#include <QApplication>
#include <QtTest>
#include <array>

#include "benchmarks/window_under_test.h"

namespace bench {
namespace {

constexpr int kWarmUpMoves = 4;
// A move as large as a hand makes between two frames, across and down at once.
const QPoint kMotion(3, 2);

class DragTurn : public UserEvent {
public:
    const char* id() const override { return "drag_turn"; }

    // The press, then a move that starts the drag, then a few moves of the drag.
    QString warmUp(const WindowUnderTest& window) override {
        const QPoint press = window.picture->rect().center();
        start_ = press + QPoint(QApplication::startDragDistance(), 0);
        QTest::mouseMove(window.picture, press);
        QTest::mousePress(window.picture, Qt::LeftButton, {}, press);
        QTest::mouseMove(window.picture, start_);
        if (window.picture->cursor().shape() != Qt::ClosedHandCursor) {
            return window.name + " picture does not hold the pointer";
        }
        for (int k = -kWarmUpMoves; k < 0; ++k) {
            perform(window, k);
        }
        return {};
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override { return window.picture; }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int /*k*/) override {
        placedBefore_ = window.scene().ScreenX;
        return {window.picture};
    }

    void perform(const WindowUnderTest& window, int k) override {
        QTest::mouseMove(window.picture, stop(k));
    }

    QString check(const WindowUnderTest& window, int /*k*/) const override {
        if (window.scene().ScreenX == placedBefore_) {
            return window.name + " picture did not turn";
        }
        return {};
    }

    void finish(const WindowUnderTest& window) override {
        QTest::mouseRelease(window.picture, Qt::LeftButton, {}, start_);
    }

private:
    QPoint stop(int k) const { return k % 2 == 0 ? start_ + kMotion : start_; }

    QPoint start_;
    std::array<double, model::kMostEntries> placedBefore_{};
};

}  // namespace

std::unique_ptr<UserEvent> dragTurn() {
    return std::make_unique<DragTurn>();
}

}  // namespace bench

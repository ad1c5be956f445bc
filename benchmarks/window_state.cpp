// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/window_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "benchmarks/paint_watch.h"
#include "benchmarks/window_under_test.h"

namespace bench {
namespace {

// Long enough for an activation, its focus change and their repaints to have come.
constexpr int kActivationQuietMs = 10;

QString nameOf(const QWidget* widget) {
    if (widget == nullptr) {
        return "nothing";
    }
    return QString("a %1 named \"%2\"")
        .arg(widget->metaObject()->className(), widget->objectName());
}

// Positions compared exactly, a point without a position (NaN) equal only to another such.
bool samePlaces(const std::array<double, model::kMostEntries>& a,
                const std::array<double, model::kMostEntries>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](double x, double y) {
        return x == y || (std::isnan(x) && std::isnan(y));
    });
}

// How many device pixels differ between two widgets as they are painted now.
long differingPixels(QWidget* ours, QWidget* bare) {
    const QImage a = ours->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = bare->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) {
        return static_cast<long>(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    }
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += rowA[x] != rowB[x] ? 1 : 0;
        }
    }
    return differing;
}

}  // namespace

QString bringToFront(const WindowUnderTest& window) {
    window.window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.window)) {
        return window.name + " window did not become active";
    }
    window.picture->setFocus(Qt::OtherFocusReason);
    runIdle(kActivationQuietMs);
    return frontState(window, window.picture);
}

QString frontState(const WindowUnderTest& window, const QWidget* focus) {
    if (QApplication::activeWindow() != window.window) {
        return QString("%1 window is not the active one: %2 is")
            .arg(window.name, nameOf(QApplication::activeWindow()));
    }
    if (QApplication::focusWidget() != focus) {
        return QString("in the %1 window %2 has the focus instead of %3")
            .arg(window.name, nameOf(QApplication::focusWidget()), nameOf(focus));
    }
    return {};
}

QString sameScene(const WindowUnderTest& ours, const WindowUnderTest& bare) {
    const model::SceneState& a = ours.scene();
    const model::SceneState& b = bare.scene();
    if (!samePlaces(a.ScreenX, b.ScreenX) || !samePlaces(a.ScreenY, b.ScreenY)) {
        return "the two windows show their points in different places";
    }
    if (ours.zoom->value() != bare.zoom->value()) {
        return "the two windows have different zooms";
    }
    if (ours.lines->isChecked() != bare.lines->isChecked()) {
        return "one window shows centre lines, the other does not";
    }
    return {};
}

QString differentLook(QWidget* ours, QWidget* bare, const QString& what) {
    const long differing = differingPixels(ours, bare);
    if (differing == 0) {
        return {};
    }
    return QString("the bare %1 differs from ours in %2 pixels").arg(what).arg(differing);
}

}  // namespace bench

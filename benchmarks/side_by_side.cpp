// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/side_by_side.h"

#include <QtTest>
#include <algorithm>
#include <vector>

#include "benchmarks/paint_watch.h"
#include "benchmarks/window_state.h"

namespace bench {
namespace {

// Between our rightmost window and the bare one.
constexpr int kWindowGap = 40;
// Long enough for the first pictures, the stereograms and their flushes to have come.
constexpr int kOpeningQuietMs = 50;

}  // namespace

SideBySide::SideBySide(bool withStereograms) {
    if (withStereograms) {
        bareStereogram_ = std::make_unique<BareStereogram>(bareWindow_);
    }
}

QString SideBySide::open() {
    form_.open();
    std::vector<QWidget*> windows{form_.window().widget(), &bareWindow_};
    const QWidget* rightmost = form_.window().widget();
    if (bareStereogram_) {
        form_.ShowStereogramMNU().setChecked(true);
        rightmost = form_.stereogramWindow();
        windows.insert(windows.end(), {form_.stereogramWindow(), bareStereogram_.get()});
    }
    bareWindow_.move(rightmost->frameGeometry().topRight() + QPoint(kWindowGap, 0));
    bareWindow_.show();
    if (bareStereogram_) {
        bareStereogram_->showBeside();
    }
    const bool open =
        std::all_of(windows.begin(), windows.end(),
                    [](QWidget* window) { return QTest::qWaitForWindowExposed(window); }) &&
        QTest::qWaitFor([this] { return form_.sceneState().InitPending == model::kFlagClear; });
    runIdle(kOpeningQuietMs);
    if (!open) {
        return "the windows did not open";
    }
    QString problem;
    ours_ = oursUnderTest(form_, problem);
    bare_ = bareUnderTest(bareWindow_, bareStereogram_.get());
    return problem.isEmpty() ? sameScene(ours_, bare_) : problem;
}

}  // namespace bench

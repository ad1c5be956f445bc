// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/bench_program.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtTest>
#include <algorithm>
#include <iostream>

#include "benchmarks/bare_stereogram.h"
#include "benchmarks/bare_window.h"
#include "benchmarks/paint_watch.h"
#include "benchmarks/paired_rounds.h"
#include "benchmarks/window_state.h"
#include "ui/window/form1.h"

namespace bench {
namespace {

constexpr RoundPlan kPlan{15, 40};
// Long enough for the first pictures, the stereograms and their flushes to have come.
constexpr int kOpeningQuietMs = 50;

// Our windows and the bare ones, side by side.
class SideBySide {
public:
    SideBySide(bool withStereograms, int windowGap) : windowGap_(windowGap) {
        if (withStereograms) {
            bareStereogram_ = std::make_unique<BareStereogram>(bareWindow_);
        }
    }

    // Empty when all are open and both show the same scene, else what is wrong.
    QString open() {
        form_.open();
        std::vector<QWidget*> windows{form_.window().widget(), &bareWindow_};
        const QWidget* rightmost = form_.window().widget();
        if (bareStereogram_) {
            // Opened once the main window is on the screen, so that it opens at once beside it,
            // before the bare pair, as Ctrl+T opens it.
            if (!QTest::qWaitForWindowExposed(form_.window().widget())) {
                return "the main window did not open";
            }
            form_.ShowStereogramMNU().setChecked(true);
            rightmost = form_.stereogramWindow();
            windows.insert(windows.end(), {form_.stereogramWindow(), bareStereogram_.get()});
        }
        bareWindow_.move(rightmost->frameGeometry().topRight() + QPoint(windowGap_, 0));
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

    const WindowUnderTest& ours() const { return ours_; }
    const WindowUnderTest& bare() const { return bare_; }

private:
    int windowGap_;
    ui::Form1 form_;
    BareWindow bareWindow_;
    std::unique_ptr<BareStereogram> bareStereogram_;
    WindowUnderTest ours_;
    WindowUnderTest bare_;
};

}  // namespace

int runBenchProgram(int argc, char** argv, const BenchProgram& program) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    SideBySide windows(program.withStereograms, program.windowGap);
    QString problem = windows.open();
    if (problem.isEmpty()) {
        problem = program.differences(windows.ours(), windows.bare());
    }
    if (!problem.isEmpty()) {
        std::cerr << "Cannot measure: " << problem.toStdString() << ".\n";
        return 1;
    }
    PaintWatch watch;
    const std::vector<std::unique_ptr<UserEvent>> events = program.events();
    registerPairedRounds(windows.ours(), windows.bare(), watch, events, kPlan, program.meters);
    benchmark::AddCustomContext("events_per_block", std::to_string(kPlan.eventsPerBlock));
    for (const auto& [name, value] : program.context) {
        benchmark::AddCustomContext(name, value);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

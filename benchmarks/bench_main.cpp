// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtTest>
#include <iostream>

#include <QApplication>
#include "benchmarks/bare_window.h"
#include "benchmarks/click_events.h"
#include "benchmarks/group_events.h"
#include "benchmarks/hover_events.h"
#include "benchmarks/paint_watch.h"
#include "benchmarks/paired_rounds.h"
#include "benchmarks/window_state.h"
#include "benchmarks/window_under_test.h"
#include "ui/window/form1.h"

// Measures what a user waits for in our window and in the bare-Qt one beside it, event by
// event through Qt's dispatch and until the repaint is done, in alternating blocks.
namespace {

constexpr bench::RoundPlan kPlan{15, 40};
// The bare window stands this far right of ours, so that the two never overlap.
constexpr int kWindowGap = 40;
// Long enough for both first pictures and their flushes to have come.
constexpr int kOpeningQuietMs = 50;

// Both windows open as the program's entry opens its own, ours with its first picture drawn.
bool openWindows(ui::Form1& form, bench::BareWindow& bare) {
    form.open();
    QWidget* ours = form.window().widget();
    bare.move(ours->frameGeometry().topRight() + QPoint(kWindowGap, 0));
    bare.show();
    const bool open =
        QTest::qWaitForWindowExposed(ours) && QTest::qWaitForWindowExposed(&bare) &&
        QTest::qWaitFor([&form] { return form.sceneState().InitPending == model::kFlagClear; });
    bench::runIdle(kOpeningQuietMs);
    return open;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    ui::Form1 form;
    bench::BareWindow bareWindow;
    if (!openWindows(form, bareWindow)) {
        std::cerr << "The windows did not open.\n";
        return 1;
    }
    QString problem;
    const bench::WindowUnderTest ours = bench::oursUnderTest(form, problem);
    const bench::WindowUnderTest bare = bench::bareUnderTest(bareWindow);
    if (problem.isEmpty()) {
        problem = bench::sameScene(ours, bare);
    }
    const long differing = bench::differingPixels(ours.picture, bare.picture);
    // The zoom step repaints the zoom bar as well: both bars must draw the same.
    const long differingBar = bench::differingPixels(ours.zoom, bare.zoom);
    if (problem.isEmpty() && differing != 0) {
        problem = QString("the bare window's first picture differs from ours in %1 pixels")
                      .arg(differing);
    }
    if (problem.isEmpty() && differingBar != 0) {
        problem =
            QString("the bare window's zoom bar differs from ours in %1 pixels").arg(differingBar);
    }
    if (!problem.isEmpty()) {
        std::cerr << "Cannot measure: " << problem.toStdString() << ".\n";
        return 1;
    }

    bench::PaintWatch watch;
    std::vector<std::unique_ptr<bench::UserEvent>> events;
    events.push_back(bench::hoverToAnotherPoint());
    events.push_back(bench::hoverStayingOnOnePoint());
    events.push_back(bench::zoomStep());
    events.push_back(bench::redraw());
    // After these, so that the other events are measured on the first picture.
    events.push_back(bench::rollClick());
    // The chooser, then 432's hover and roll, on the turned picture.
    events.push_back(bench::groupChange());
    events.push_back(bench::underGroup(bench::hoverToAnotherPoint(), "432"));
    events.push_back(bench::underGroup(bench::rollClick(), "432"));
    bench::registerPairedRounds(ours, bare, watch, events, kPlan);
    benchmark::AddCustomContext("events_per_block", std::to_string(kPlan.eventsPerBlock));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

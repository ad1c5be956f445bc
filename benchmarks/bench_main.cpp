// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <QApplication>
#include <iostream>

#include "benchmarks/click_events.h"
#include "benchmarks/group_events.h"
#include "benchmarks/hover_events.h"
#include "benchmarks/paint_watch.h"
#include "benchmarks/paired_rounds.h"
#include "benchmarks/side_by_side.h"
#include "benchmarks/window_state.h"

// Measures what a user waits for in our window and in the bare-Qt one beside it, event by
// event through Qt's dispatch and until the repaint is done, in alternating blocks.
namespace {

constexpr bench::RoundPlan kPlan{15, 40};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    bench::SideBySide windows(false);
    QString problem = windows.open();
    const bench::WindowUnderTest& ours = windows.ours();
    const bench::WindowUnderTest& bare = windows.bare();
    if (problem.isEmpty()) {
        problem = bench::differentLook(ours.picture, bare.picture, "window's first picture");
    }
    // The zoom step repaints the zoom bar as well: both bars must draw the same.
    if (problem.isEmpty()) {
        problem = bench::differentLook(ours.zoom, bare.zoom, "window's zoom bar");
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

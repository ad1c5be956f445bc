// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <QApplication>
#include <iostream>

#include "benchmarks/hover_events.h"
#include "benchmarks/paint_watch.h"
#include "benchmarks/paired_rounds.h"
#include "benchmarks/side_by_side.h"
#include "benchmarks/stereogram_events.h"
#include "benchmarks/window_state.h"

// Measures what a user waits for with the stereogram's window open beside the main one, in
// ours and in a bare-Qt pair of windows doing the same, in alternating blocks.
namespace {

constexpr bench::RoundPlan kPlan{15, 40};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    bench::SideBySide windows(true);
    QString problem = windows.open();
    const bench::WindowUnderTest& ours = windows.ours();
    const bench::WindowUnderTest& bare = windows.bare();
    if (problem.isEmpty()) {
        problem = bench::differentLook(ours.stereogram, bare.stereogram, "stereogram");
    }
    if (!problem.isEmpty()) {
        std::cerr << "Cannot measure: " << problem.toStdString() << ".\n";
        return 1;
    }

    bench::PaintWatch watch;
    std::vector<std::unique_ptr<bench::UserEvent>> events;
    events.push_back(bench::hoverToAnotherPoint("stereo_hover"));
    events.push_back(bench::fixWithStereogram());
    bench::registerPairedRounds(ours, bare, watch, events, kPlan);
    benchmark::AddCustomContext("events_per_block", std::to_string(kPlan.eventsPerBlock));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

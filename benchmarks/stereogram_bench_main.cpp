// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/bench_program.h"
#include "benchmarks/hover_events.h"
#include "benchmarks/stereogram_events.h"
#include "benchmarks/window_state.h"

// Measures what a user waits for with the stereogram's window open beside the main one, in
// ours and in a bare-Qt pair of windows doing the same, in alternating blocks.
int main(int argc, char** argv) {
    bench::BenchProgram program;
    program.withStereograms = true;
    program.differences = [](const bench::WindowUnderTest& ours,
                             const bench::WindowUnderTest& bare) {
        return bench::differentLook(ours.stereogram, bare.stereogram, "stereogram");
    };
    program.events = [] {
        std::vector<std::unique_ptr<bench::UserEvent>> events;
        events.push_back(bench::hoverToAnotherPoint("stereo_hover"));
        events.push_back(bench::fixWithStereogram());
        return events;
    };
    return bench::runBenchProgram(argc, argv, program);
}

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QScrollBar>

#include "benchmarks/bench_program.h"
#include "benchmarks/click_events.h"
#include "benchmarks/drag_events.h"
#include "benchmarks/element_events.h"
#include "benchmarks/group_events.h"
#include "benchmarks/hover_events.h"
#include "benchmarks/window_state.h"

// Measures what a user waits for in our window and in the bare-Qt one beside it, event by
// event through Qt's dispatch and until the repaint is done, in alternating blocks.
int main(int argc, char** argv) {
    bench::BenchProgram program;
    program.differences = [](const bench::WindowUnderTest& ours,
                             const bench::WindowUnderTest& bare) {
        const QString picture =
            bench::differentLook(ours.picture, bare.picture, "window's first picture");
        // The zoom step repaints the zoom bar as well: both bars must draw the same.
        return picture.isEmpty() ? bench::differentLook(ours.zoom, bare.zoom, "window's zoom bar")
                                 : picture;
    };
    program.events = [] {
        std::vector<std::unique_ptr<bench::UserEvent>> events;
        events.push_back(bench::hoverToAnotherPoint());
        events.push_back(bench::hoverStayingOnOnePoint());
        events.push_back(bench::zoomStep());
        events.push_back(bench::redraw());
        // After these, so that the other events are measured on the first picture.
        events.push_back(bench::rollClick());
        events.push_back(bench::dragTurn());
        // The chooser, then 432's hover and roll, on the turned picture.
        events.push_back(bench::groupChange());
        events.push_back(bench::underGroup(bench::hoverToAnotherPoint(), "432"));
        events.push_back(bench::underGroup(bench::rollClick(), "432"));
        // The same in hexagonal axes: 6/mmm to 6/m and back, then 6/mmm's hover and roll.
        events.push_back(bench::underGroup(bench::groupChange(), "6/mmm"));
        events.push_back(bench::underGroup(bench::hoverToAnotherPoint(), "6/mmm"));
        events.push_back(bench::underGroup(bench::rollClick(), "6/mmm"));
        // Under m-3m, with the most elements: the hover, which lights another element each
        // time, the roll and the zoom with them shown; then a frame of a play.
        events.push_back(
            bench::underGroup(bench::withElements(bench::hoverToAnotherPoint()), "m-3m"));
        events.push_back(bench::withElements(bench::rollClick()));
        events.push_back(bench::withElements(bench::zoomStep()));
        events.push_back(bench::playFrame());
        return events;
    };
    return bench::runBenchProgram(argc, argv, program);
}

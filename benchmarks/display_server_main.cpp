// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdlib>
#include <iostream>

#include "benchmarks/bench_program.h"
#include "benchmarks/display_server.h"
#include "benchmarks/hover_events.h"
#include "benchmarks/window_state.h"

// Measures what the display server does for what a user waits for in our window and in the
// bare-Qt one beside it: both show on an X server of the benchmark's own through Qt's X11
// platform, and the server's CPU time is read around each block of events. The pointer's
// input comes into Qt as on the other platforms, so that the server's part is the same for
// both windows' input and what differs is what the windows have it show.
namespace {

// Wider than any tip, so that a tip beside one window never covers the other.
constexpr int kTipProofGap = 480;
// Room for both windows and the gap side by side at three times the resolution.
constexpr int kScreenWidth = 6400;
constexpr int kScreenHeight = 1800;
constexpr char kPlatform[] = "xcb";
constexpr char kServerName[] = "Xvfb";

}  // namespace

int main(int argc, char** argv) {
    std::string started;
    const bench::DisplayServer server(kScreenWidth, kScreenHeight, started);
    if (!started.empty()) {
        std::cerr << "Cannot measure: " << started << ".\n";
        return 1;
    }
    // Before the application exists, which reads them.
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", kPlatform, 1);
    bench::BenchProgram program;
    // Compared while the bare window is the active one, so that ours draws no focus mark,
    // which the bare picture never draws.
    program.differences = [](const bench::WindowUnderTest& ours,
                             const bench::WindowUnderTest& bare) {
        const QString problem = bench::bringToFront(bare);
        return problem.isEmpty()
                   ? bench::differentLook(ours.picture, bare.picture, "window's first picture")
                   : problem;
    };
    program.events = [] {
        std::vector<std::unique_ptr<bench::UserEvent>> events;
        events.push_back(bench::hoverToAnotherPoint("server_hover"));
        events.push_back(bench::hoverAcrossEmptySpace("server_hover_across"));
        return events;
    };
    program.windowGap = kTipProofGap;
    program.meters = {{"server_us", [&server] { return server.cpuMicroseconds(); }}};
    program.context = {{"display_server", kServerName}};
    return bench::runBenchProgram(argc, argv, program);
}

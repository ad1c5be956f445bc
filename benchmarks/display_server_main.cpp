// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtTest>
#include <cstdlib>
#include <iostream>

#include "benchmarks/bare_window.h"
#include "benchmarks/display_server.h"
#include "benchmarks/hover_events.h"
#include "benchmarks/paint_watch.h"
#include "benchmarks/paired_rounds.h"
#include "benchmarks/window_state.h"
#include "benchmarks/window_under_test.h"
#include "ui/window/form1.h"

// Measures what the display server does for what a user waits for in our window and in the
// bare-Qt one beside it: both show on an X server of the benchmark's own through Qt's X11
// platform, and the server's CPU time is read around each block of events. The pointer's
// input comes into Qt as on the other platforms, so that the server's part is the same for
// both windows' input and what differs is what the windows have it show.
namespace {

constexpr bench::RoundPlan kPlan{15, 40};
// Wider than any tip, so that a tip beside one window never covers the other, which would then
// be exposed and repainted within the first one's block.
constexpr int kWindowGap = 480;
constexpr int kOpeningQuietMs = 50;
// Room for both windows and the gap side by side at three times the resolution.
constexpr int kScreenWidth = 6400;
constexpr int kScreenHeight = 1800;
constexpr char kPlatform[] = "xcb";
constexpr char kServerName[] = "Xvfb";

bool openWindows(ui::Form1& form, bench::BareWindow& bare) {
    form.open();
    QWidget* ours = form.window.widget();
    bare.move(ours->frameGeometry().topRight() + QPoint(kWindowGap, 0));
    bare.show();
    const bool open =
        QTest::qWaitForWindowExposed(ours) && QTest::qWaitForWindowExposed(&bare) &&
        QTest::qWaitFor([&form] { return form.sceneState().InitPending == model::kFlagClear; });
    bench::runIdle(kOpeningQuietMs);
    return open;
}

// Both pictures are compared while the bare window is the active one, so that ours draws no
// focus mark, which the bare picture never draws.
QString differentPictures(const bench::WindowUnderTest& ours, const bench::WindowUnderTest& bare) {
    QString problem = bench::bringToFront(bare);
    if (!problem.isEmpty()) {
        return problem;
    }
    const long differing = bench::differingPixels(ours.picture, bare.picture);
    if (differing != 0) {
        return QString("the bare window's first picture differs from ours in %1 pixels")
            .arg(differing);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::string started;
    const bench::DisplayServer server(kScreenWidth, kScreenHeight, started);
    if (!started.empty()) {
        std::cerr << "Cannot measure: " << started << ".\n";
        return 1;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", kPlatform, 1);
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
    if (problem.isEmpty()) {
        problem = differentPictures(ours, bare);
    }
    if (!problem.isEmpty()) {
        std::cerr << "Cannot measure: " << problem.toStdString() << ".\n";
        return 1;
    }

    bench::PaintWatch watch;
    std::vector<std::unique_ptr<bench::UserEvent>> events;
    events.push_back(bench::hoverToAnotherPoint("server_hover"));
    events.push_back(bench::hoverAcrossEmptySpace("server_hover_across"));
    const std::vector<bench::BlockMeter> meters{
        {"server_us", [&server] { return server.cpuMicroseconds(); }}};
    bench::registerPairedRounds(ours, bare, watch, events, kPlan, meters);
    benchmark::AddCustomContext("events_per_block", std::to_string(kPlan.eventsPerBlock));
    benchmark::AddCustomContext("display_server", kServerName);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

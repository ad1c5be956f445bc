// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtTest>
#include <iostream>

#include "benchmarks/bare_stereogram.h"
#include "benchmarks/bare_window.h"
#include "benchmarks/hover_events.h"
#include "benchmarks/paint_watch.h"
#include "benchmarks/paired_rounds.h"
#include "benchmarks/stereogram_events.h"
#include "benchmarks/window_state.h"
#include "benchmarks/window_under_test.h"
#include "ui/window/form1.h"

// Measures what a user waits for with the stereogram's window open beside the main one, in
// ours and in a bare-Qt pair of windows doing the same, in alternating blocks.
namespace {

constexpr bench::RoundPlan kPlan{15, 40};
// The bare pair stands this far right of ours, so that no two windows overlap.
constexpr int kWindowGap = 40;
// Long enough for the first pictures, both stereograms and their flushes to have come.
constexpr int kOpeningQuietMs = 50;

bool openWindows(ui::Form1& form, bench::BareWindow& bare, bench::BareStereogram& stereogram) {
    form.open();
    // Opened once the main window is on the screen, so that it opens at once, before the bare
    // pair, as Ctrl+T opens it.
    if (!QTest::qWaitForWindowExposed(form.window.widget())) {
        return false;
    }
    form.ShowStereogramMNU.setChecked(true);
    const QWidget* beside = form.stereogramWindow();
    bare.move(beside->frameGeometry().topRight() + QPoint(kWindowGap, 0));
    bare.show();
    stereogram.showBeside();
    const bool open =
        QTest::qWaitForWindowExposed(form.stereogramWindow()) &&
        QTest::qWaitForWindowExposed(&bare) && QTest::qWaitForWindowExposed(&stereogram) &&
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
    bench::BareStereogram bareStereogram(bareWindow);
    if (!openWindows(form, bareWindow, bareStereogram)) {
        std::cerr << "The windows did not open.\n";
        return 1;
    }
    QString problem;
    const bench::WindowUnderTest ours = bench::oursUnderTest(form, problem);
    const bench::WindowUnderTest bare = bench::bareUnderTest(bareWindow, &bareStereogram);
    if (problem.isEmpty()) {
        problem = bench::sameScene(ours, bare);
    }
    const long differing = bench::differingPixels(ours.stereogram, bare.stereogram);
    if (problem.isEmpty() && differing != 0) {
        problem = QString("the bare stereogram differs from ours in %1 pixels").arg(differing);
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

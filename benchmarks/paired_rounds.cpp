// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/paired_rounds.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <numeric>
#include <string>

#include "benchmarks/paint_watch.h"
#include "benchmarks/window_state.h"
#include "benchmarks/window_under_test.h"

namespace bench {
namespace {

// Long enough for the warm-up's last repaints to have come.
constexpr int kWarmUpQuietMs = 5;
// After a block: longer than a frame at 60 Hz, so that a repaint put off to the next frame
// comes within it and is caught as unmeasured.
constexpr int kLateQuietMs = 25;

struct Block {
    std::vector<double> microseconds;
    long paints = 0;              // widgets painted in the measured time, all events together
    std::vector<double> metered;  // each meter's growth over the block, per event
    QString problem;
};

double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) {
        return *middle;
    }
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Each meter's reading once the window system has done all it was asked, none if one failed.
std::optional<std::vector<double>> readMeters(const std::vector<BlockMeter>& meters) {
    if (meters.empty()) {
        return std::vector<double>{};
    }
    QGuiApplication::sync();
    std::vector<double> readings;
    for (const BlockMeter& meter : meters) {
        const std::optional<double> reading = meter.read();
        if (!reading) {
            return std::nullopt;
        }
        readings.push_back(*reading);
    }
    return readings;
}

// The events of one block, each timed from the input until its repaint is done.
Block measureEvents(UserEvent& event, const WindowUnderTest& window, PaintWatch& watch, int count,
                    const std::vector<BlockMeter>& meters) {
    Block block;
    block.problem = bringToFront(window);
    if (block.problem.isEmpty()) {
        block.problem = event.warmUp(window);
    }
    runIdle(kWarmUpQuietMs);
    if (block.problem.isEmpty()) {
        block.problem = frontState(window, event.focusDuring(window));
    }
    if (!block.problem.isEmpty()) {
        return block;
    }
    const std::optional<std::vector<double>> metersBefore = readMeters(meters);
    watch.forgetUnmeasured();
    const long paintedBefore = watch.measuredPaints();
    for (int k = 0; k < count; ++k) {
        const std::vector<AwaitedPaint> awaited = awaitPaints(watch, event.mustRepaint(window, k));
        watch.setMeasuring(true);
        const auto start = std::chrono::steady_clock::now();
        event.perform(window, k);
        const bool painted = settle(watch, awaited);
        const auto end = std::chrono::steady_clock::now();
        watch.setMeasuring(false);
        if (!painted) {
            block.problem = window.name + " window did not repaint what the event changed";
            return block;
        }
        block.problem = event.check(window, k);
        if (!block.problem.isEmpty()) {
            return block;
        }
        block.microseconds.push_back(
            std::chrono::duration<double, std::micro>(end - start).count());
    }
    block.paints = watch.measuredPaints() - paintedBefore;
    runIdle(kLateQuietMs);
    const std::optional<std::vector<double>> metersAfter = readMeters(meters);
    if (!metersBefore || !metersAfter) {
        block.problem = "a meter could not be read";
        return block;
    }
    for (std::size_t i = 0; i < meters.size(); ++i) {
        block.metered.push_back(((*metersAfter)[i] - (*metersBefore)[i]) / count);
    }
    if (watch.unmeasuredPaints() > 0) {
        block.problem = QString("%1 window painted %2 widgets after the measured time")
                            .arg(window.name)
                            .arg(watch.unmeasuredPaints());
        return block;
    }
    block.problem = frontState(window, event.focusDuring(window));
    return block;
}

Block measureBlock(UserEvent& event, const WindowUnderTest& window, PaintWatch& watch, int count,
                   const std::vector<BlockMeter>& meters) {
    Block block = measureEvents(event, window, watch, count, meters);
    event.finish(window);
    return block;
}

void measureRound(benchmark::State& state, UserEvent& event, const WindowUnderTest& ours,
                  const WindowUnderTest& bare, PaintWatch& watch, int count,
                  const std::vector<BlockMeter>& meters) {
    for (auto _ : state) {
        QString problem = sameScene(ours, bare);
        const Block oursBlock =
            problem.isEmpty() ? measureBlock(event, ours, watch, count, meters) : Block{};
        const Block bareBlock =
            problem.isEmpty() ? measureBlock(event, bare, watch, count, meters) : Block{};
        for (const QString& found : {oursBlock.problem, bareBlock.problem}) {
            if (problem.isEmpty()) {
                problem = found;
            }
        }
        if (!problem.isEmpty()) {
            // Said here as well: the library may fail on the skipped round before reporting it.
            std::cerr << "skipped: " << problem.toStdString() << '\n';
            state.SkipWithError(problem.toStdString().c_str());
            break;
        }
        state.counters["ours_us"] = median(oursBlock.microseconds);
        state.counters["bare_us"] = median(bareBlock.microseconds);
        state.counters["ours_mean_us"] = mean(oursBlock.microseconds);
        state.counters["bare_mean_us"] = mean(bareBlock.microseconds);
        state.counters["ours_paints"] = static_cast<double>(oursBlock.paints) / count;
        state.counters["bare_paints"] = static_cast<double>(bareBlock.paints) / count;
        for (std::size_t i = 0; i < meters.size(); ++i) {
            state.counters["ours_" + meters[i].name] = oursBlock.metered[i];
            state.counters["bare_" + meters[i].name] = bareBlock.metered[i];
        }
    }
}

}  // namespace

void registerPairedRounds(const WindowUnderTest& ours, const WindowUnderTest& bare,
                          PaintWatch& watch, const std::vector<std::unique_ptr<UserEvent>>& events,
                          const RoundPlan& plan, const std::vector<BlockMeter>& meters) {
    // Named by the ratio the picture really has, so that runs at other scales stay apart.
    const std::string ratio =
        "/dpr" + QString::number(ours.picture->devicePixelRatioF()).toStdString();
    for (const std::unique_ptr<UserEvent>& event : events) {
        UserEvent* measured = event.get();
        benchmark::RegisterBenchmark(
            (event->id() + ratio).c_str(),
            [measured, &ours, &bare, &watch, plan, meters](benchmark::State& s) {
                measureRound(s, *measured, ours, bare, watch, plan.eventsPerBlock, meters);
            })
            ->Iterations(1)
            ->Repetitions(plan.rounds)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench

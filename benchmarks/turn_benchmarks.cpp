#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdint>

#include "benchmarks/repaint.h"
#include "benchmarks/suites.h"
#include "ui/form1.h"
#include "view/rotation.h"

namespace bench {
namespace {

// Each press turns by another button, so that the scene wanders rather than swings back.
void roll(benchmark::State& state, ui::Form1& form, bool repaint) {
    form.xyzreflexbtn_click();
    repaintNow();
    const PaintCount paints(form.Pic1.widget());
    std::int16_t button = 0;
    for (auto _ : state) {
        form.RollBTN_Click(button);
        button = static_cast<std::int16_t>((button + 1) % view::kRollButtons);
        if (repaint) {
            repaintNow();
        } else {
            benchmark::DoNotOptimize(form.Pic1.picture().constBits());
        }
    }
    if (repaint && paints.count() < static_cast<long>(state.iterations())) {
        state.SkipWithError("the surface was not repainted after every press");
    }
    form.xyzreflexbtn_click();
}

void makeMoveP(benchmark::State& state, ui::Form1& form) {
    for (auto _ : state) {
        form.MakeMoveP();
        benchmark::DoNotOptimize(form.sceneState().OrbitPoint.data());
    }
}

}  // namespace

void registerTurnBenchmarks(ui::Form1& form) {
    benchmark::RegisterBenchmark("roll/ours", [&form](benchmark::State& s) {
        roll(s, form, false);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("roll_repainted/ours", [&form](benchmark::State& s) {
        roll(s, form, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("make_move_p/ours", [&form](benchmark::State& s) {
        makeMoveP(s, form);
    })->Unit(benchmark::kMicrosecond);
}

}  // namespace bench

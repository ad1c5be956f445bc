#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "benchmarks/bare_window.h"
#include "benchmarks/repaint.h"
#include "benchmarks/suites.h"
#include "ui/form1.h"
#include "ui/toolkit/qt_colour.h"
#include "view/inspection.h"

namespace bench {
namespace {

// Pointing alternates between two points of different colours, so every move changes all
// twelve texts and the three tints.
using PointPair = std::array<std::int16_t, 2>;

PointPair twoPoints(const ui::Form1& form) {
    const model::SceneState& scene = form.sceneState();
    const float height = form.Pic1.outerHeight();
    for (std::int16_t i = 1; i < model::kPointCount; ++i) {
        const bool picked = view::nearestPoint(scene, height, static_cast<float>(scene.ScreenX[i]),
                                               static_cast<float>(scene.ScreenY[i])) == i;
        if (picked && view::tintOf(scene.PointColor[i]) != view::tintOf(scene.PointColor[0])) {
            return {0, i};
        }
    }
    return {0, 0};
}

// What the window shows for one point, ready for plain Qt calls.
struct Shown {
    std::array<QString, model::kMatrixElements> matrix;
    std::array<QString, model::kDimensions> image;
    QColor tint;
};

Shown shownFor(const ui::Form1& form, std::int16_t point) {
    const model::SceneState& scene = form.sceneState();
    const view::Inspection inspection =
        view::inspectPoint(scene, form.Pic1.outerHeight(), static_cast<float>(scene.ScreenX[point]),
                           static_cast<float>(scene.ScreenY[point]));
    Shown shown;
    for (std::size_t j = 0; j < shown.matrix.size(); ++j) {
        shown.matrix[j] = QString::fromStdString(inspection.matrixTexts[j]);
    }
    for (std::size_t j = 0; j < shown.image.size(); ++j) {
        shown.image[j] = QString::fromStdString(inspection.imageTexts[j]);
    }
    shown.tint = ui::toQColor(inspection.tint);
    return shown;
}

void checkRepainted(benchmark::State& state, const PaintCount& paints) {
    if (paints.count() < static_cast<long>(state.iterations())) {
        state.SkipWithError("the labels were not repainted after every move");
    }
}

void ourMove(benchmark::State& state, ui::Form1& form, bool repaint) {
    form.xyzreflexbtn_click();
    const PointPair points = twoPoints(form);
    if (points[0] == points[1]) {
        state.SkipWithError("no two points of different colours to point at");
        return;
    }
    const model::SceneState& scene = form.sceneState();
    auto pointAt = [&](std::size_t k) {
        form.Pic1_MouseMove(0, 0, static_cast<float>(scene.ScreenX[points[k]]),
                            static_cast<float>(scene.ScreenY[points[k]]));
    };
    pointAt(1);
    repaintNow();
    // The tint changes at every move, so the first label must be repainted every time.
    const PaintCount paints(form.inXYZdushLBL[0].widget());
    std::size_t next = 0;
    for (auto _ : state) {
        pointAt(next);
        next = 1 - next;
        if (repaint) {
            repaintNow();
        }
    }
    if (repaint) {
        checkRepainted(state, paints);
    }
}

void bareMove(benchmark::State& state, ui::Form1& form, BareWindow& bare, bool repaint) {
    form.xyzreflexbtn_click();
    const PointPair points = twoPoints(form);
    if (points[0] == points[1]) {
        state.SkipWithError("no two points of different colours to point at");
        return;
    }
    const std::array<Shown, 2> shown{shownFor(form, points[0]), shownFor(form, points[1])};
    auto show = [&bare](const Shown& now) {
        for (std::size_t j = 0; j < bare.matrix.size(); ++j) {
            bare.matrix[j]->setText(now.matrix[j]);
        }
        for (std::size_t j = 0; j < bare.image.size(); ++j) {
            bare.image[j]->setText(now.image[j]);
        }
        for (QLabel* label : bare.labels) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, now.tint);
            label->setPalette(palette);
        }
    };
    show(shown[1]);
    repaintNow();
    const PaintCount paints(bare.labels[0]);
    std::size_t next = 0;
    for (auto _ : state) {
        show(shown[next]);
        next = 1 - next;
        if (repaint) {
            repaintNow();
        }
    }
    if (repaint) {
        checkRepainted(state, paints);
    }
}

void registerMove(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))->Unit(benchmark::kMicrosecond);
}

}  // namespace

void registerInspectionBenchmarks(ui::Form1& form, BareWindow& bare) {
    for (const bool repaint : {false, true}) {
        const std::string name = repaint ? "mouse_move_repainted" : "mouse_move";
        registerMove(name + "/ours",
                     [&form, repaint](benchmark::State& s) { ourMove(s, form, repaint); });
        registerMove(name + "/bare", [&form, &bare, repaint](benchmark::State& s) {
            bareMove(s, form, bare, repaint);
        });
    }
}

}  // namespace bench

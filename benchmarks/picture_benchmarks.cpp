#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/suites.h"
#include "ui/form1.h"
#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/twips.h"

namespace bench {
namespace {

// One call of the picture in logical pixels, as a bare QPainter program would hold it.
struct PixelCall {
    bool circle;
    QPointF from;
    QPointF to;
    qreal radius;
    QColor colour;
};

QPointF pixelPoint(float x, float y) {
    return {ui::twipsToPixels(x), ui::twipsToPixels(y)};
}

std::vector<PixelCall> pixelCalls(const std::vector<ui::DrawCall>& calls) {
    std::vector<PixelCall> pixels;
    for (const ui::DrawCall& call : calls) {
        const bool circle = call.kind == ui::DrawCall::Kind::Circle;
        pixels.push_back({circle, pixelPoint(call.x1, call.y1),
                          circle ? QPointF() : pixelPoint(call.x2, call.y2),
                          circle ? ui::twipsToPixels(call.x2) : 0, ui::toQColor(call.colour)});
    }
    return pixels;
}

// The unturned scene of the first input, with or without the pole points.
void showScene(ui::Form1& form, bool poles) {
    form.XYZpolepointpermitCHK.setValue(poles ? ui::CheckBox::kChecked : ui::CheckBox::kUnchecked);
    form.xyzreflexbtn_click();
}

void countCalls(benchmark::State& state, ui::Form1& form) {
    state.counters["calls"] = static_cast<double>(form.Pic1.drawnSinceClear().size());
    showScene(form, false);
}

// The picture drawn on the window's surface and rendered into its retained image.
void ourPicture(benchmark::State& state, ui::Form1& form, bool poles) {
    showScene(form, poles);
    for (auto _ : state) {
        form.Graphics();
        benchmark::DoNotOptimize(form.Pic1.picture().constBits());
    }
    countCalls(state, form);
}

// The same circles and lines, same pens, into an image of the same size with QPainter alone.
void barePicture(benchmark::State& state, ui::Form1& form, bool poles) {
    showScene(form, poles);
    const std::vector<PixelCall> calls = pixelCalls(form.Pic1.drawnSinceClear());
    const QImage shown = form.Pic1.picture();
    QImage image(shown.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(shown.devicePixelRatio());
    for (auto _ : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setBrush(Qt::NoBrush);
        for (const PixelCall& call : calls) {
            painter.setPen(QPen(call.colour));
            if (call.circle) {
                painter.drawEllipse(call.from, call.radius, call.radius);
            } else {
                painter.drawLine(call.from, call.to);
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    countCalls(state, form);
}

void registerPicture(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))->Unit(benchmark::kMicrosecond);
}

}  // namespace

void registerPictureBenchmarks(ui::Form1& form) {
    // Named by the ratio the surface really has, so that runs at other scales stay apart.
    const std::string ratio =
        "dpr" + QString::number(form.Pic1.widget()->devicePixelRatioF()).toStdString();
    for (const bool poles : {false, true}) {
        const std::string name = (poles ? "picture_poles_" : "picture_") + ratio;
        registerPicture(name + "/ours",
                        [&form, poles](benchmark::State& s) { ourPicture(s, form, poles); });
        registerPicture(name + "/bare",
                        [&form, poles](benchmark::State& s) { barePicture(s, form, poles); });
    }
}

}  // namespace bench

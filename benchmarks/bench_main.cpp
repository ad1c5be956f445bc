#include <benchmark/benchmark.h>

#include <QtTest>
#include <iostream>

#include <QApplication>
#include "benchmarks/bare_window.h"
#include "benchmarks/suites.h"
#include "ui/form1.h"

namespace {

// Both windows open as the program's entry opens its own, ours with its first picture drawn.
bool openWindows(ui::Form1& form, bench::BareWindow& bare) {
    form.open();
    bare.window.show();
    return QTest::qWaitForWindowExposed(form.window.widget()) &&
           QTest::qWaitForWindowExposed(&bare.window) &&
           QTest::qWaitFor([&form] { return form.sceneState().InitPending == 0; });
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    ui::Form1 form;
    bench::BareWindow bare;
    if (!openWindows(form, bare)) {
        std::cerr << "The windows did not open.\n";
        return 1;
    }
    bench::registerPictureBenchmarks(form);
    bench::registerInspectionBenchmarks(form, bare);
    bench::registerTurnBenchmarks(form);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

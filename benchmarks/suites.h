#pragma once

namespace ui {
class Form1;
}

namespace bench {

class BareWindow;

// Each adds its benchmarks to the run; the windows are open and outlive the run.
void registerPictureBenchmarks(ui::Form1& form);
void registerInspectionBenchmarks(ui::Form1& form, BareWindow& bare);
void registerTurnBenchmarks(ui::Form1& form);

}  // namespace bench

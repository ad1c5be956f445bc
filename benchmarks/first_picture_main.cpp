// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "benchmarks/first_paint_signal.h"
#include "ui/window/form1.h"

// The program's own start-up, ended as soon as its first picture is on screen.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ui::Form1 form;
    // The surface is painted empty once before the timer draws the first picture; that
    // timer clears the flag and draws before any later paint.
    bench::FirstPaintSignal signal(form.Pic1().widget(), [&form] {
        return form.sceneState().InitPending == model::kFlagClear;
    });
    form.open();
    return QApplication::exec();
}

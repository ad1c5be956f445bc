// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>

#include "benchmarks/bare_stereogram.h"
#include "benchmarks/bare_window.h"
#include "benchmarks/window_under_test.h"
#include "ui/window/form1.h"

namespace bench {

// Our window and the bare one side by side, the bare one right of all of ours so that no two
// windows overlap; with the stereograms, each main window has its stereogram beside it.
class SideBySide {
public:
    explicit SideBySide(bool withStereograms);

    // Opens them as the program's entry opens its window, and waits until ours shows its first
    // picture and every flush has come. Empty when all are open and both windows show the same
    // scene, else what is wrong.
    QString open();

    const WindowUnderTest& ours() const { return ours_; }
    const WindowUnderTest& bare() const { return bare_; }

private:
    ui::Form1 form_;
    BareWindow bareWindow_;
    std::unique_ptr<BareStereogram> bareStereogram_;
    WindowUnderTest ours_;
    WindowUnderTest bare_;
};

}  // namespace bench

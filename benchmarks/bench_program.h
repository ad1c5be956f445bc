// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "benchmarks/paired_rounds.h"
#include "benchmarks/user_event.h"
#include "benchmarks/window_under_test.h"

namespace bench {

// Between our rightmost window and the bare one.
inline constexpr int kWindowGap = 40;

// What one bench program measures in our window and in the bare one beside it.
struct BenchProgram {
    // Each main window with its stereogram beside it.
    bool withStereograms = false;
    // What the two windows show differently where they must paint alike before anything is
    // measured, or empty.
    std::function<QString(const WindowUnderTest& ours, const WindowUnderTest& bare)> differences;
    // The events measured, in this order.
    std::function<std::vector<std::unique_ptr<UserEvent>>()> events;
    // Wider where a tip beside one window must not cover the other, which would be exposed and
    // repainted within the first one's block on a display server.
    int windowGap = kWindowGap;
    // What each block adds to beside the windows' own time, such as a display server's CPU.
    std::vector<BlockMeter> meters;
    // Names and values written into the results' context beside the events per block.
    std::vector<std::pair<std::string, std::string>> context;
};

// Opens our window as the program's entry opens it, with its first picture drawn, and the bare
// one right of all of ours so that no two windows overlap; checks that both show the same scene
// and paint alike; then measures the events in paired rounds. The process's exit code.
int runBenchProgram(int argc, char** argv, const BenchProgram& program);

}  // namespace bench

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "benchmarks/user_event.h"

namespace bench {

class PaintWatch;
struct WindowUnderTest;

// How one run measures: rounds of an ours block then a bare block, each this many events.
struct RoundPlan {
    int rounds;
    int eventsPerBlock;
};

// A running total that a block's events add to outside the window's own time, such as the
// display server's CPU time in microseconds; none when it cannot be read. It is read once the
// window system has caught up, before a block's first event and after its last.
struct BlockMeter {
    std::string name;
    std::function<std::optional<double>()> read;
};

// Registers one benchmark per event, named "<id>/dpr<ratio>", each repetition of it one round:
// the events in our window, then the same events in the bare one, each block started from the
// same window state. A repetition reports, for ours and for bare, the median and the mean
// microseconds of the block's events (ours_us, ours_mean_us, ...) and the widgets painted per
// event (ours_paints, ...), and what each meter's total grew by per event (ours_<name>, ...).
// It fails, and says why, if a window was not in that state, did not show what the events
// should show, or painted anything outside the measured time. The windows, watch and events
// outlive the run.
void registerPairedRounds(const WindowUnderTest& ours, const WindowUnderTest& bare,
                          PaintWatch& watch, const std::vector<std::unique_ptr<UserEvent>>& events,
                          const RoundPlan& plan, const std::vector<BlockMeter>& meters = {});

}  // namespace bench

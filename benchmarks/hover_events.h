// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "benchmarks/user_event.h"

namespace bench {

// The pointer moves over the picture onto the next drawn point in turn, so that the boxes and
// labels show another point after every move, and an open stereogram highlights it; the row is
// named `id`.
std::unique_ptr<UserEvent> hoverToAnotherPoint(const char* id = "hover_another");

// The same, the pointer crossing a place far from every point on its way to the next one, as a
// hand moving between two points does.
std::unique_ptr<UserEvent> hoverAcrossEmptySpace(const char* id);

// The pointer moves by one pixel to and fro beside one point, which stays the nearest: nothing
// the window shows changes.
std::unique_ptr<UserEvent> hoverStayingOnOnePoint();

}  // namespace bench

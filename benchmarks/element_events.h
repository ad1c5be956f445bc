// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "benchmarks/user_event.h"

namespace bench {

// The same event with the symmetry elements shown first, in both windows, and left shown: its
// row is the event's own with "_elements" after it.
std::unique_ptr<UserEvent> withElements(std::unique_ptr<UserEvent> event);

// One frame of the play of -4+ along z on the vector, the elements hidden: the animation,
// held, is stepped to its next frame as its timer steps it, and the picture draws the moving
// point, its way so far and the lit axis anew.
std::unique_ptr<UserEvent> playFrame();

}  // namespace bench

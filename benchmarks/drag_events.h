// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "benchmarks/user_event.h"

namespace bench {

// A move of the pointer with the left button held on the picture, the drag under way: the view
// turns across and down, and the picture is drawn anew. The moves go to and fro, and the button
// is let go after the block.
std::unique_ptr<UserEvent> dragTurn();

}  // namespace bench

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "model/scene_state.h"
#include "view/entry_set.h"

namespace view {

// The different points of the picture that stand at or behind the eye, which it leaves out:
// among the images of `members` (the chosen group's entries, say) and, when they are shown, the
// six poles, as the view has turned them.
int pointsBehindTheEye(const model::SceneState& state, const EntrySet& members, bool polesShown);

}  // namespace view

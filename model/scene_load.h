// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "model/family/family.h"
#include "model/scene_state.h"

namespace model {

// Loads a scene as the window's load does: the degree factor, the palette, then the table
// built from the palette, of the cubic family unless another is given. `layOut` runs between
// the palette and the table, where the window lays out its controls.
void loadScene(SceneState& state, const std::function<void()>& layOut = {},
               const Family& family = cubicAxes());

// Puts another family's table in place and works out the orbit of the same input vector under
// it, unturned; the same family changes nothing.
void changeFamily(SceneState& state, const Family& family);

// A loaded scene with the orbit of `input`, unturned.
SceneState sceneWithOrbit(const Vec3& input, const Family& family = cubicAxes());

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/scene_load.h"
#include "model/scene_state.h"

// In cubic axes, as the window opens, the six poles follow the 48 operations.
inline constexpr int kCubicFirstPole = 48;

// A scene as the window has it after its load: palette, table and degree factor in place.
inline model::SceneState loadedScene() {
    model::SceneState state;
    model::loadScene(state);
    return state;
}

using model::sceneWithOrbit;

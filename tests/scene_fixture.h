#pragma once

#include "model/angles.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "model/scene_state.h"

// A scene as the window has it after its load: palette, table and degree factor in place.
inline model::SceneState loadedScene() {
    model::SceneState state;
    state.DegToRad = model::kDegToRad;
    model::fillPalette(state);
    model::buildOperationTable(state);
    return state;
}

// A loaded scene with the orbit of one input vector.
inline model::SceneState sceneWithOrbit(const model::Vec3& input) {
    model::SceneState state = loadedScene();
    state.InVec = input;
    model::computeOrbit(state);
    return state;
}

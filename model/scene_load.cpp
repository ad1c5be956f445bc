// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/scene_load.h"

#include "model/angles.h"
#include "model/operation_table.h"
#include "model/orbit.h"

namespace model {

void loadScene(SceneState& state, const std::function<void()>& layOut, const Family& family) {
    state.DegToRad = kDegToRad;
    fillPalette(state, family);
    if (layOut) {
        layOut();
    }
    buildOperationTable(state, family);
}

void changeFamily(SceneState& state, const Family& family) {
    if (state.OperationFamily == &family) {
        return;
    }
    fillPalette(state, family);
    buildOperationTable(state, family);
    computeOrbit(state);
}

SceneState sceneWithOrbit(const Vec3& input, const Family& family) {
    SceneState state;
    loadScene(state, {}, family);
    state.InVec = input;
    computeOrbit(state);
    return state;
}

}  // namespace model

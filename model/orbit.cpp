// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/orbit.h"

#include "model/exact_matrix.h"
#include "model/family/family.h"
#include "model/operation_table.h"

namespace model {

Vec3 applyMatrix(const Matrix& m, const Vec3& v) {
    return product(m, v);
}

Vec3 entryImage(const SceneState& state, int entry) {
    return applyMatrix(state.OpMatrix[entry], state.InVec);
}

void computeOrbit(SceneState& state) {
    const int count = entryCount(state);
    const Family* family = state.OperationFamily;
    for (int p = 0; p < kMostEntries; ++p) {
        const Vec3 image = p < count ? entryImage(state, p) : Vec3{};
        state.OrbitPoint[p] = family != nullptr ? family->cartesian(image) : image;
    }
}

}  // namespace model

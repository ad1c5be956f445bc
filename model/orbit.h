// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/scene_state.h"

namespace model {

// The image of v under m, in the axes of both; each coordinate summed as
// (m[3j] v0 + m[3j+1] v1) + m[3j+2] v2.
Vec3 applyMatrix(const Matrix& m, const Vec3& v);

// The image of the input vector under an entry, in the family's axes: what the image boxes show.
Vec3 entryImage(const SceneState& state, int entry);

// Replaces every image point with the table's matrices applied to the input vector, as a
// Cartesian point, which also discards any turn of the view.
void computeOrbit(SceneState& state);

}  // namespace model

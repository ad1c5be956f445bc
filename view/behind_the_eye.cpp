// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/behind_the_eye.h"

#include <vector>

#include "model/behind_the_eye.h"
#include "view/picture.h"

namespace view {

int pointsBehindTheEye(const model::SceneState& state, const EntrySet& members, bool polesShown) {
    const auto drawn = static_cast<std::size_t>(entriesDrawn(state, polesShown));
    std::vector<model::Vec3> points;
    for (std::size_t i = 0; i < drawn; ++i) {
        if (members.test(i)) {
            points.push_back(state.OrbitPoint[i]);
        }
    }
    return model::behindTheEyeCount(points);
}

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/behind_the_eye.h"

#include <algorithm>

#include "model/words.h"

namespace model {

// The same as a depth y + 50 at or below 0: that sum is exact wherever it is near 0.
bool atOrBehindTheEye(const Vec3& point) {
    return point[1] <= -kEyeDistance;
}

int behindTheEyeCount(std::span<const Vec3> points) {
    int count = 0;
    for (auto at = points.begin(); at != points.end(); ++at) {
        // Plain ==, so that -0 and 0 are the same place.
        const auto same = [&at](const Vec3& other) {
            return other[0] == (*at)[0] && other[1] == (*at)[1] && other[2] == (*at)[2];
        };
        if (atOrBehindTheEye(*at) && std::none_of(points.begin(), at, same)) {
            ++count;
        }
    }
    return count;
}

std::string behindTheEyeLine(int count) {
    if (count == 0) {
        return {};
    }
    if (count == 1) {
        return translated(QT_TRANSLATE_NOOP("Words", "1 point behind the eye, not drawn"));
    }
    return arg(translated(QT_TRANSLATE_NOOP("Words", "%1 points behind the eye, not drawn")),
               std::to_string(count));
}

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/pick_memo.h"

#include <cmath>
#include <limits>

#include "model/operation_table.h"
#include "view/inspection.h"

namespace view {
namespace {

constexpr double kFarther = std::numeric_limits<double>::infinity();
// Kept off the reach, in parts of the gap's far end, for the rounding of the squared distances,
// some parts in 10^16 of them: never more than a point in 10^9 of a twip's worth in a picture.
constexpr double kRoundingAllowance = 1e-9;
constexpr double kHalf = 0.5;

}  // namespace

// Beyond the reach, the second nearest point may be as near as the nearest: of a place m away
// from the search's, a point at distance r from it lies at most r + m, one at s at least s - m.
bool PickMemo::Search::holdsAt(float atX, float atY) const {
    const double dx = static_cast<double>(atX) - static_cast<double>(x);
    const double dy = static_cast<double>(atY) - static_cast<double>(y);
    return dx * dx + dy * dy < reachSquared;
}

std::optional<std::int16_t> PickMemo::pick(const model::SceneState& state, float surfaceHeight,
                                           float x, float y, const EntrySet& members,
                                           std::uint64_t picture) {
    if (!last_ || last_->picture != picture || last_->members != members || !last_->holdsAt(x, y)) {
        // The nearest and the second nearest, the lower entry first among equals; NaN and
        // infinite distances are never nearer than anything.
        double first = kFarther;
        double second = kFarther;
        std::optional<std::int16_t> nearest;
        // Past the table's last entry, positions are what an earlier family's picture left.
        const auto count = static_cast<std::size_t>(model::entryCount(state));
        for (std::size_t i = 0; i < count; ++i) {
            const double d = members.test(i) ? squaredDistance(state, i, x, y) : kFarther;
            if (!(d < second)) {
                continue;
            }
            if (d < first) {
                second = first;
                first = d;
                nearest = static_cast<std::int16_t>(i);
            } else {
                second = d;
            }
        }
        // With one member placed, or none, the search's answer holds anywhere.
        const double reach = second == kFarther ? kFarther
                                                : kHalf * (std::sqrt(second) - std::sqrt(first)) -
                                                      kRoundingAllowance * std::sqrt(second);
        last_ = Search{picture, members, x, y, nearest, reach > 0 ? reach * reach : 0};
    }
    if (!last_->nearest || !(squaredDistance(state, static_cast<std::size_t>(*last_->nearest), x,
                                             y) < pickThreshold(surfaceHeight))) {
        return std::nullopt;
    }
    return last_->nearest;
}

}  // namespace view

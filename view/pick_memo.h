// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "model/scene_state.h"
#include "view/entry_set.h"

namespace view {

// The point that pointWithinReach() picks, searched for again only where it could differ: the
// nearest point of the last search stays the nearest while the pointer stays within half the
// gap to the next nearest of where that search was made. A pointer resting on a point, or
// moving a little beside it, searches nothing.
class PickMemo {
public:
    // The same as pointWithinReach(state, surfaceHeight, x, y, members), the positions being
    // those of the picture counted `picture`: each picture drawn, which moves the points, has a
    // count of its own.
    std::optional<std::int16_t> pick(const model::SceneState& state, float surfaceHeight, float x,
                                     float y, const EntrySet& members, std::uint64_t picture);

private:
    // Where the last search was made and what it found: the nearest member, none where no
    // member has a position, and the square of how far the pointer may move with it the
    // nearest still.
    struct Search {
        std::uint64_t picture;
        EntrySet members;
        float x;
        float y;
        std::optional<std::int16_t> nearest;
        double reachSquared;

        bool holdsAt(float atX, float atY) const;
    };

    std::optional<Search> last_;
};

}  // namespace view

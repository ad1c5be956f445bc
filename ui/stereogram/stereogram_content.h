// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/colour.h"
#include "model/scene_state.h"
#include "ui/stereogram/stereogram_group.h"
#include "view/stereogram/general_position.h"
#include "view/stereogram/stereogram_elements.h"

namespace ui {

// Where an operation's image of the vector is drawn: its mark, and whether it is the mark's
// open circle (below the plane) or its dot.
struct ImagePlace {
    int mark = 0;
    bool below = false;
};

// What a stereogram shows: a point group with its symmetry elements, the images of one vector
// under it, and how each operation's image is found again. It holds no widget, so that a file
// is drawn from it without a window.
class StereogramContent {
public:
    // Returns whether anything changed. Throws std::invalid_argument, naming the fault, when
    // there is no group or not one colour for each of its operations; the content is then left
    // as it was.
    bool setGroup(const StereogramGroup& group);
    // Returns whether the images changed. Throws std::invalid_argument for a vector that is
    // not finite.
    bool setVector(const model::Vec3& vector);

    const StereogramGroup& group() const { return group_; }
    const view::stereogram::StereogramElements& elements() const { return elements_; }
    const std::vector<view::stereogram::Mark>& marks() const { return marks_; }
    const model::Vec3& vector() const { return vector_; }

    // The table's entries of the group's operations, increasing; none before a group is set.
    const std::vector<int>& entries() const;
    // The group's operation that is the table's entry, none for an entry not in the group.
    std::optional<int> operationOfEntry(int entry) const;
    std::optional<ImagePlace> imageOf(int operation) const;
    // The lowest table entry among the images at the operation's mark, above the plane or
    // below, as the picture picks the lowest entry among points in one place.
    int lowestEntryAtImageOf(int operation) const;
    // The group's entry after `entry` in the table's order (before it for a negative step),
    // round from the last to the first; from none, the first (or the last).
    int entryAfter(std::optional<int> entry, int step) const;

    // What is drawn, in words for a screen reader.
    std::string description() const;

private:
    void placeImages();

    StereogramGroup group_;
    view::stereogram::StereogramElements elements_;
    model::Vec3 vector_{};
    std::vector<view::stereogram::Mark> marks_;
    std::vector<ImagePlace> images_;  // by operation
    // The elements of every group shown so far: a group chosen again costs nothing.
    std::map<const model::PointGroup*, view::stereogram::StereogramElements> known_;
};

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "model/scene_state.h"

namespace model {

// One entry of the table as the window and the printed table name it.
struct EntryDescription {
    std::string symbol;   // the geometric symbol, or "pole +x" .. "pole -z"
    std::string seitz;    // the Seitz symbol, or the pole's symbol again
    std::string words;    // the element in words, or "projection onto +x" ..
    std::string triplet;  // the matrix as a coordinate triplet, "-z,x,y" or "x,0,0"
};

// The family's operations are described by the facts it worked out for them, the poles from
// their matrices. Throws std::out_of_range for an entry outside the table.
EntryDescription describeEntry(const SceneState& state, int entry);

}  // namespace model

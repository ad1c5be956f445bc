// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "model/colour.h"
#include "model/groups/point_group.h"

namespace ui {

// The point group a stereogram shows, as the main window hands it over: the group, whose
// members are the table's entries, and for each member the colour the perspective view gives
// that entry's point.
struct StereogramGroup {
    const model::PointGroup* group = nullptr;
    std::vector<model::ColourValue> colours;

    bool operator==(const StereogramGroup&) const = default;
};

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "model/groups/point_group.h"
#include "ui/toolkit/combo_box.h"

namespace ui {

// Lists the groups in the chooser, one row each, each family under a header row that cannot be
// chosen ("Cubic axes"): in the drop-down list its name, its order, its Schoenflies symbol and
// its orientation in words side by side, in the box its name alone. Typing a name or a
// Schoenflies symbol goes to its group.
void fillGroupChooser(ComboBox& chooser, std::span<const model::PointGroup> groups);

// The index among the groups of the chooser's current row; none for a header or an empty list.
std::optional<std::size_t> chosenGroup(const ComboBox& chooser);

// Makes the group of that index the current row.
void chooseGroup(ComboBox& chooser, std::size_t group);

}  // namespace ui

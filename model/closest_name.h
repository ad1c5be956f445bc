// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace model {

// The known name that `typed` most likely misspells, for a "did you mean …?": the nearest by
// the letters added, dropped, changed or swapped with a neighbour, a change of case counting
// as none, and only when that is at most a third of the name's length (at least one). Of names
// equally near, the first. None when `typed` is empty or itself known, or nothing is near.
std::optional<std::string> closestName(std::string_view typed, std::span<const std::string> known);

}  // namespace model

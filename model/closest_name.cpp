// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/closest_name.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

namespace model {
namespace {

// A name may be this many times as far from what was typed as it has letters, rounded down.
constexpr std::size_t kLettersPerSlip = 3;

bool sameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

// The edits, each a letter added, dropped, changed or swapped with its neighbour, that turn
// `a` into `b` (the optimal string alignment distance).
std::size_t slipsBetween(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = sameLetter(a[i - 1], b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && sameLetter(a[i - 1], b[j - 2]) &&
                sameLetter(a[i - 2], b[j - 1])) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> closestName(std::string_view typed, std::span<const std::string> known) {
    if (typed.empty() || std::find(known.begin(), known.end(), typed) != known.end()) {
        return std::nullopt;
    }
    std::optional<std::string> closest;
    std::size_t closestSlips = 0;
    for (const std::string& name : known) {
        const std::size_t allowed = std::max<std::size_t>(1, name.size() / kLettersPerSlip);
        // At least as many slips as the lengths differ: a long text is never compared whole.
        const std::size_t apart =
            typed.size() > name.size() ? typed.size() - name.size() : name.size() - typed.size();
        if (apart > allowed || (closest && apart >= closestSlips)) {
            continue;
        }
        const std::size_t slips = slipsBetween(typed, name);
        if (slips <= allowed && (!closest || slips < closestSlips)) {
            closest = name;
            closestSlips = slips;
        }
    }
    return closest;
}

}  // namespace model

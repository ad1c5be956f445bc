// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/group_name.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <vector>

#include "model/closest_name.h"
#include "model/groups/point_group_catalogue.h"

namespace model {
namespace {

constexpr std::string_view kTrueMinus = "\u2212";
constexpr char kBlanks[] = " \t";
constexpr char kOverMirror[] = "/m";
constexpr char kMirror[] = "m";

// Other names of two types that many books use.
struct SchoenfliesAlias {
    const char* alias;
    const char* symbol;
};

constexpr std::array<SchoenfliesAlias, 2> kAliases{{{"S2", "Ci"}, {"S6", "C3i"}}};

std::string lowered(std::string_view text) {
    std::string low(text);
    std::transform(low.begin(), low.end(), low.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return low;
}

// The text with its true minus signs written as ASCII ones and its blanks removed.
std::string plain(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, kTrueMinus.size()) == kTrueMinus) {
            out += '-';
            i += kTrueMinus.size() - 1;
        } else if (std::string_view(kBlanks).find(text[i]) == std::string_view::npos) {
            out += text[i];
        }
    }
    return out;
}

constexpr char kFolds[] = "123456";

// A symbol's positions from its text: "4/m", "-3", "2", "m"; none for a text that is no
// sequence of them.
std::optional<std::vector<std::string>> positionsOf(std::string_view symbol) {
    std::vector<std::string> positions;
    while (!symbol.empty()) {
        if (symbol.front() == kMirror[0]) {
            positions.emplace_back(kMirror);
            symbol.remove_prefix(1);
            continue;
        }
        const std::size_t sign = symbol.front() == '-' ? 1 : 0;
        if (symbol.size() <= sign || std::string_view(kFolds).find(symbol[sign]) ==
                                         std::string_view::npos) {
            return std::nullopt;
        }
        std::size_t length = sign + 1;
        if (symbol.substr(length).starts_with(kOverMirror)) {
            length += std::string_view(kOverMirror).size();
        }
        positions.emplace_back(symbol.substr(0, length));
        symbol.remove_prefix(length);
    }
    if (positions.empty()) {
        return std::nullopt;
    }
    return positions;
}

// The short symbol of a full or older one: after the first position an X/m reads m, and so
// does the first one but for a 4/m or 6/m before more positions outside the cubic system; an
// m before a 3 in second place makes it -3, as the older "m3m" and "m3" mean.
std::string shortSymbol(std::vector<std::string> positions) {
    const bool cubic = positions.size() > 1 && (positions[1] == "3" || positions[1] == "-3");
    if (cubic && positions[0] == kMirror && positions[1] == "3") {
        positions[1] = "-3";
    }
    for (std::size_t k = 0; k < positions.size(); ++k) {
        std::string& p = positions[k];
        const bool overMirror = p.ends_with(kOverMirror);
        const bool keptPrimary = k == 0 && (positions.size() == 1 ||
                                            (!cubic && (p == "4/m" || p == "6/m")));
        if (overMirror && !keptPrimary) {
            p = kMirror;
        }
    }
    std::string symbol;
    for (const std::string& p : positions) {
        symbol += p;
    }
    return symbol;
}

// The name as typed, and its short symbol where it is a symbol, with the ":H" of hexagonal
// axes or the "[110]" of a setting kept after it.
std::vector<std::string> spellings(const std::string& typed) {
    std::vector<std::string> names{typed};
    const std::size_t suffix = typed.find_first_of(":[");
    const std::string symbol = typed.substr(0, suffix);
    std::string mark = suffix == std::string::npos ? "" : typed.substr(suffix);
    if (lowered(mark) == ":h") {
        mark = ":H";
    }
    if (const auto positions = positionsOf(symbol)) {
        names.push_back(shortSymbol(*positions) + mark);
    }
    return names;
}

const PointGroup* named(std::string_view name) {
    for (const PointGroup& g : pointGroups()) {
        if (g.name == name) {
            return &g;
        }
    }
    return nullptr;
}

// The standard class of the type with that Schoenflies symbol, in any case.
const PointGroup* bySchoenflies(const std::string& typed) {
    std::string symbol = lowered(typed);
    for (const SchoenfliesAlias& a : kAliases) {
        if (symbol == lowered(a.alias)) {
            symbol = lowered(a.symbol);
        }
    }
    const PointGroup* chosen = nullptr;
    for (const PointGroup& g : pointGroups()) {
        if (!g.standard || lowered(g.type.schoenflies) != symbol) {
            continue;
        }
        const bool threeOrSixFold = g.type.system == CrystalSystem::Trigonal ||
                                    g.type.system == CrystalSystem::Hexagonal;
        const bool wantedAxes = (g.family->kind() == AxesKind::Hexagonal) == threeOrSixFold;
        if (chosen == nullptr || wantedAxes) {
            chosen = &g;
        }
    }
    return chosen;
}

}  // namespace

GroupNameReading readGroupName(std::string_view text) {
    const std::string typed = plain(text);
    for (const std::string& name : spellings(typed)) {
        if (const PointGroup* g = named(name)) {
            return {g, std::nullopt};
        }
    }
    if (const PointGroup* g = bySchoenflies(typed)) {
        return {g, std::nullopt};
    }
    std::vector<std::string> known;
    for (const PointGroup& g : pointGroups()) {
        known.push_back(g.name);
    }
    return {nullptr, closestName(typed, known)};
}

}  // namespace model

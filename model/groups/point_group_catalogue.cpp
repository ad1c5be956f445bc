// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/point_group_catalogue.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "model/groups/axis_content.h"
#include "model/groups/site_symbol.h"
#include "model/groups/subgroups.h"

namespace model {
namespace {

// Where the members of a class in cubic axes differ in their principal or unique axis, its
// standard setting is the member with the earliest of these: z, then [111] for a 3-fold axis,
// then [110] for a unique axis that no member has along z.
constexpr std::array<ExactVec, 3> kPreferredCubicAxes{{{0, 0, 1}, {1, 1, 1}, {1, 1, 0}}};

constexpr char kDot = '.';
// Hexagonal-axes names write an empty position as the Tables do in "321" and "2/m11".
constexpr char kEmptyPosition = '1';

// The elements whose axes tell a cubic-axes group's setting.
bool tellsSetting(CrystalSystem system, const OperationFacts& e) {
    switch (system) {
        case CrystalSystem::Tetragonal:
            return e.type == "4" || e.type == "-4";
        case CrystalSystem::Trigonal:
            return e.type == "3";
        case CrystalSystem::Orthorhombic:
            return e.type == "2";
        case CrystalSystem::Monoclinic:
            return !isZero(e.axis);
        case CrystalSystem::Cubic:
        case CrystalSystem::Hexagonal:
        case CrystalSystem::Triclinic:
            return false;
    }
    return false;
}

std::size_t cubicSettingRank(const Family& family, OperationMask member, CrystalSystem system) {
    std::size_t rank = kPreferredCubicAxes.size();
    for (const int i : operationIndices(member)) {
        const OperationFacts& e = family.facts(i);
        if (!tellsSetting(system, e)) {
            continue;
        }
        for (std::size_t k = 0; k < rank; ++k) {
            if (sameLine(e.axis, kPreferredCubicAxes[k])) {
                rank = k;
            }
        }
    }
    return rank;
}

// The places of the member's axes and normals in the family's directions, earliest first.
std::vector<std::size_t> directionPlaces(const Family& family, OperationMask member) {
    const std::span<const ExactVec> all = family.directions();
    std::vector<std::size_t> places;
    for (const int i : operationIndices(member)) {
        const ExactVec& axis = family.facts(i).axis;
        if (!isZero(axis)) {
            places.push_back(
                static_cast<std::size_t>(std::find(all.begin(), all.end(), axis) - all.begin()));
        }
    }
    std::sort(places.begin(), places.end());
    return places;
}

OperationMask standardMember(const Family& family, const std::vector<OperationMask>& members,
                             CrystalSystem system) {
    if (family.kind() == AxesKind::Hexagonal) {
        return *std::min_element(members.begin(), members.end(),
                                 [&](OperationMask a, OperationMask b) {
                                     return directionPlaces(family, a) < directionPlaces(family, b);
                                 });
    }
    return *std::min_element(members.begin(), members.end(), [&](OperationMask a, OperationMask b) {
        return cubicSettingRank(family, a, system) < cubicSettingRank(family, b, system);
    });
}

// The axis that names a cubic-axes monoclinic group, and an mm2 group by its 2-fold.
std::optional<ExactVec> uniqueAxis(const PointGroup& g) {
    const bool byTwoFold = g.type.symbol == "mm2";
    if (g.type.system != CrystalSystem::Monoclinic && !byTwoFold) {
        return std::nullopt;
    }
    for (int k = 0; k < g.order(); ++k) {
        const OperationFacts& e = g.facts(k);
        if (byTwoFold ? e.type == "2" : !isZero(e.axis)) {
            return e.axis;
        }
    }
    return std::nullopt;
}

// Whether every axis and normal of the group lies along its frame's first direction.
bool primaryAlone(const PointGroup& g) {
    for (int k = 0; k < g.order(); ++k) {
        const ExactVec& axis = g.facts(k).axis;
        if (!isZero(axis) && !sameLine(axis, g.frame.sets.front().front())) {
            return false;
        }
    }
    return true;
}

// In hexagonal axes every position is written: "321", "2/m11", "mm2"; only a hexagonal or
// trigonal primary stands alone ("3", "-6", "6/m"), and a triclinic group is its type.
std::string hexagonalName(const PointGroup& g, const std::string& symbol) {
    if (g.type.system == CrystalSystem::Triclinic) {
        return g.type.symbol;
    }
    const bool threeOrSixFold =
        g.type.system == CrystalSystem::Hexagonal || g.type.system == CrystalSystem::Trigonal;
    std::string name = threeOrSixFold && primaryAlone(g)
                           ? symbol.substr(0, symbol.find_last_not_of(kDot) + 1)
                           : symbol;
    std::replace(name.begin(), name.end(), kDot, kEmptyPosition);
    return name;
}

std::string nameOf(const PointGroup& g, bool onlyClassOfType) {
    const std::string symbol = orientedSymbol(namingFrame(g.frame), *g.family, g.mask);
    if (g.family->kind() == AxesKind::Hexagonal) {
        return hexagonalName(g, symbol);
    }
    if (onlyClassOfType) {
        return g.type.symbol;
    }
    if (const std::optional<ExactVec> u = uniqueAxis(g); u && !isCoordinateAxis(*u)) {
        return g.type.symbol + directionText(*u);
    }
    // The oriented symbol of the group itself, without the dots of empty trailing sets.
    return symbol.substr(0, symbol.find_last_not_of(kDot) + 1);
}

// The class that the type's own symbol names, which in hexagonal axes may end in the 1 of an
// empty last position, as the Tables' 321, 3m1 and -3m1 do.
void markStandardClasses(std::vector<PointGroup>& groups) {
    for (PointGroup& g : groups) {
        g.standard = g.name == g.type.symbol || (g.family->kind() == AxesKind::Hexagonal &&
                                                 g.name == g.type.symbol + kEmptyPosition);
    }
}

PointGroup groupOf(const Family& family, OperationMask mask, int conjugates) {
    PointGroup g;
    g.family = &family;
    g.mask = mask;
    g.members = operationIndices(mask);
    g.conjugates = conjugates;
    const std::vector<const OperationFacts*> elements = factsOf(family, mask);
    g.type = pointGroupType(elements);
    g.frame = frameOf(family, g.type.system, elements);
    return g;
}

// In hexagonal axes the classes of one type go by the directions of their elements, c before
// a1 before a1 - a2 ("211", "121", "112"); in cubic axes by name.
bool listedBefore(const PointGroup& a, const PointGroup& b) {
    const auto key = [](const PointGroup& g) {
        const bool hexagonal = g.family->kind() == AxesKind::Hexagonal;
        return std::make_tuple(
            g.family->kind(), -g.order(), g.type.system, g.type.rank, !g.standard,
            hexagonal ? directionPlaces(*g.family, g.mask) : std::vector<std::size_t>{}, g.name);
    };
    return key(a) < key(b);
}

std::vector<PointGroup> familyCatalogue(const Family& family) {
    std::vector<PointGroup> groups;
    std::map<std::string, int> classesOfType;
    for (const std::vector<OperationMask>& members : subgroupClassesOf(family)) {
        const CrystalSystem system = pointGroupType(factsOf(family, members.front())).system;
        groups.push_back(groupOf(family, standardMember(family, members, system),
                                 static_cast<int>(members.size())));
        ++classesOfType[groups.back().type.symbol];
    }
    for (PointGroup& g : groups) {
        g.name = nameOf(g, classesOfType[g.type.symbol] == 1);
    }
    markStandardClasses(groups);
    return groups;
}

// A hexagonal-axes name that a cubic-axes group has too takes the mark of its axes.
std::vector<PointGroup> buildCatalogue() {
    std::vector<PointGroup> groups;
    for (const Family* family : families()) {
        std::vector<PointGroup> own = familyCatalogue(*family);
        for (PointGroup& g : own) {
            const bool taken =
                std::any_of(groups.begin(), groups.end(),
                            [&](const PointGroup& other) { return other.name == g.name; });
            if (taken) {
                g.name += family->nameMark();
            }
        }
        groups.insert(groups.end(), own.begin(), own.end());
    }
    std::sort(groups.begin(), groups.end(), listedBefore);
    return groups;
}

}  // namespace

std::span<const PointGroup> pointGroups() {
    static const std::vector<PointGroup> groups = buildCatalogue();
    return groups;
}

std::span<const PointGroup> pointGroupsOf(const Family& family) {
    const std::span<const PointGroup> all = pointGroups();
    const auto first = std::find_if(all.begin(), all.end(),
                                    [&](const PointGroup& g) { return g.family == &family; });
    const auto last =
        std::find_if(first, all.end(), [&](const PointGroup& g) { return g.family != &family; });
    return {first, last};
}

const PointGroup& findPointGroup(std::string_view name) {
    const std::span<const PointGroup> groups = pointGroups();
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const PointGroup& g) { return g.name == name; });
    if (found == groups.end()) {
        throw std::invalid_argument("no point group is named \"" + std::string(name) + "\"");
    }
    return *found;
}

const PointGroup& holohedry(const Family& family) {
    static std::map<const Family*, PointGroup> made;
    auto found = made.find(&family);
    if (found == made.end()) {
        PointGroup g = groupOf(family, family.all(), 1);
        g.name = nameOf(g, true);
        g.standard = true;
        found = made.emplace(&family, std::move(g)).first;
    }
    return found->second;
}

}  // namespace model

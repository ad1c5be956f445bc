// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/sites/special_positions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>

#include "model/groups/site_symbol.h"
#include "model/groups/subgroups.h"

namespace model {
namespace {

constexpr std::size_t kMostPreferred = 5;

struct Preference {
    FrameKind kind;
    // The lines and planes the Tables write, earliest first; unused places are null.
    std::array<const char*, kMostPreferred> coordinates;
};

// Where the conjugate site groups of one position fix different lines or planes, the Tables
// write the earliest of these that one of them has.
constexpr std::array<Preference, 4> kPreferences{{
    {FrameKind::Cubic, {"x,0,0", "0,y,y", "x,x,x", "0,y,z", "x,x,z"}},
    {FrameKind::Tetragonal, {"x,0,0", "x,x,0", "x,0,z", "x,x,z", nullptr}},
    {FrameKind::Rhombohedral, {"x,-x,0", "x,x,z", nullptr, nullptr, nullptr}},
    {FrameKind::Hexagonal, {"x,0,0", "x,-x,0", "x,-x,z", "x,0,z", nullptr}},
}};

// Lower for the subspace the Tables would rather write.
std::size_t preferenceRank(FrameKind kind, const std::string& coordinates) {
    const auto rule = std::find_if(kPreferences.begin(), kPreferences.end(),
                                   [&](const Preference& p) { return p.kind == kind; });
    if (rule == kPreferences.end()) {
        return 0;
    }
    const auto found =
        std::find_if(rule->coordinates.begin(), rule->coordinates.end(),
                     [&](const char* c) { return c != nullptr && coordinates == c; });
    return static_cast<std::size_t>(found - rule->coordinates.begin());
}

// The operations of the group that leave every point of the subspace in place.
OperationMask pointwiseFixer(const Family& family, OperationMask group,
                             const FixedSubspace& subspace) {
    OperationMask fixer = 0;
    for (const int i : operationIndices(group)) {
        const ExactMatrix& w = family.operation(i);
        if (std::all_of(subspace.basis.begin(), subspace.basis.end(),
                        [&](const ExactVec& b) { return product(w, b) == b; })) {
            fixer |= operationBit(i);
        }
    }
    return fixer;
}

struct SiteGroup {
    OperationMask operations;
    FixedSubspace subspace;
    std::string coordinates;
};

// The subgroups that are the site group of some point: those that hold every operation of the
// group that fixes what they fix.
std::vector<SiteGroup> siteGroupsOf(const Family& family, OperationMask group) {
    std::vector<SiteGroup> sites;
    for (const OperationMask h : subgroupsOf(family)) {
        if ((h & ~group) != 0) {
            continue;
        }
        FixedSubspace subspace = fixedSubspace(family, h);
        if (pointwiseFixer(family, group, subspace) == h) {
            std::string coordinates = coordinatesText(subspace);
            sites.push_back({h, std::move(subspace), std::move(coordinates)});
        }
    }
    return sites;
}

SpecialPosition positionOf(const PointGroup& group, const SiteGroup& site) {
    SpecialPosition position;
    position.siteGroup = site.operations;
    position.multiplicity = group.order() / std::popcount(site.operations);
    position.siteSymmetry = orientedSymbol(group.frame, *group.family, site.operations);
    position.coordinates = site.coordinates;
    position.subspace = site.subspace;
    return position;
}

bool listedBefore(const SpecialPosition& a, const SpecialPosition& b) {
    const auto key = [](const SpecialPosition& p) {
        return std::make_tuple(-p.multiplicity, -p.subspace.dimension, p.siteSymmetry,
                               p.coordinates);
    };
    return key(a) < key(b);
}

}  // namespace

std::vector<SpecialPosition> specialPositions(const PointGroup& group) {
    const Family& family = *group.family;
    const std::vector<SiteGroup> sites = siteGroupsOf(family, group.mask);
    std::vector<bool> placed(sites.size(), false);
    std::vector<SpecialPosition> positions;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (placed[i]) {
            continue;
        }
        std::size_t chosen = i;
        for (const int x : group.members) {
            const OperationMask c = conjugated(family, sites[i].operations, x);
            for (std::size_t j = i; j < sites.size(); ++j) {
                if (sites[j].operations != c || placed[j]) {
                    continue;
                }
                placed[j] = true;
                if (preferenceRank(group.frame.kind, sites[j].coordinates) <
                    preferenceRank(group.frame.kind, sites[chosen].coordinates)) {
                    chosen = j;
                }
            }
        }
        positions.push_back(positionOf(group, sites[chosen]));
    }
    std::sort(positions.begin(), positions.end(), listedBefore);
    return positions;
}

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <deque>
#include <map>

#include "model/exact_matrix.h"
#include "model/groups/axis_content.h"
#include "model/groups/point_group.h"

// Stand-ins for the named point groups: each the closure of a few generators, identity first.
namespace fixture {

using model::ExactMatrix;

inline constexpr ExactMatrix kFourPlusZ{0, -1, 0, 1, 0, 0, 0, 0, 1};
inline constexpr ExactMatrix kFourBarPlusZ{0, 1, 0, -1, 0, 0, 0, 0, -1};
inline constexpr ExactMatrix kThreePlus111{0, 0, 1, 1, 0, 0, 0, 1, 0};
inline constexpr ExactMatrix kTwoZ{-1, 0, 0, 0, -1, 0, 0, 0, 1};
inline constexpr ExactMatrix kTwoY{-1, 0, 0, 0, 1, 0, 0, 0, -1};
inline constexpr ExactMatrix kTwoX{1, 0, 0, 0, -1, 0, 0, 0, -1};
inline constexpr ExactMatrix kMirrorZ{1, 0, 0, 0, 1, 0, 0, 0, -1};
inline constexpr ExactMatrix kMirrorY{1, 0, 0, 0, -1, 0, 0, 0, 1};
inline constexpr ExactMatrix kMirrorX{-1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr ExactMatrix kInversion{-1, 0, 0, 0, -1, 0, 0, 0, -1};

inline std::vector<ExactMatrix> closure(std::span<const ExactMatrix> generators) {
    std::vector<ExactMatrix> group{model::kExactIdentity};
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const ExactMatrix& g : generators) {
            const ExactMatrix product = model::multiply(g, group[i]);
            if (std::find(group.begin(), group.end(), product) == group.end()) {
                group.push_back(product);
            }
        }
    }
    return group;
}

struct Generators {
    std::string_view name;
    std::vector<ExactMatrix> generators;
};

// "2/m" has its axis along y and "-3" along [111]; the others stand as the cube's axes have them.
inline std::vector<ExactMatrix> generated(std::string_view name) {
    const std::array<Generators, 15> groups{{
        {"1", {}},
        {"-1", {kInversion}},
        {"m", {kMirrorZ}},
        {"2/m", {kTwoY, kInversion}},
        {"mm2", {kMirrorX, kMirrorY}},
        {"-4", {kFourBarPlusZ}},
        {"4/m", {kFourPlusZ, kInversion}},
        {"-42m", {kFourBarPlusZ, kTwoX}},
        {"4/mmm", {kFourPlusZ, kMirrorZ, kMirrorX}},
        {"-3", {kThreePlus111, kInversion}},
        {"23", {kTwoZ, kTwoX, kThreePlus111}},
        {"m-3", {kTwoZ, kTwoX, kThreePlus111, kInversion}},
        {"432", {kFourPlusZ, kThreePlus111}},
        {"-43m", {kFourBarPlusZ, kThreePlus111}},
        {"m-3m", {kFourPlusZ, kThreePlus111, kInversion}},
    }};
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const Generators& g) { return g.name == name; });
    if (found == groups.end()) {
        throw std::invalid_argument("no fixture group " + std::string(name));
    }
    return closure(found->generators);
}

// The group of these operations of cubic axes, with its members in the family's order; kept for
// the test's whole run, as the catalogue's groups are.
inline const model::PointGroup& groupOf(std::span<const ExactMatrix> operations,
                                        std::string name = "test") {
    static std::deque<model::PointGroup> made;
    const model::Family& family = model::cubicAxes();
    model::PointGroup g;
    g.name = std::move(name);
    g.family = &family;
    for (const ExactMatrix& w : operations) {
        const std::optional<int> index = family.indexOf(w);
        if (!index) {
            throw std::invalid_argument("an operation of no family");
        }
        g.mask |= model::operationBit(*index);
    }
    g.members = model::operationIndices(g.mask);
    g.type = model::pointGroupType(model::factsOf(family, g.mask));
    return made.emplace_back(std::move(g));
}

// The group's operations in the order of its members.
inline std::vector<ExactMatrix> operationsOf(const model::PointGroup& g) {
    std::vector<ExactMatrix> operations;
    for (int k = 0; k < g.order(); ++k) {
        operations.push_back(g.operation(k));
    }
    return operations;
}

// The fixture group of that name.
inline const model::PointGroup& pointGroup(std::string_view name) {
    static std::map<std::string, const model::PointGroup*, std::less<>> known;
    const auto found = known.find(name);
    if (found != known.end()) {
        return *found->second;
    }
    const model::PointGroup& g = groupOf(generated(name), std::string(name));
    known.emplace(std::string(name), &g);
    return g;
}

// The image of v under m, worked out apart from the code under test.
inline model::Vec3 image(const ExactMatrix& m, const model::Vec3& v) {
    model::Vec3 w{};
    for (int r = 0; r < model::kDimensions; ++r) {
        for (int c = 0; c < model::kDimensions; ++c) {
            w[r] += m[model::kDimensions * r + c] * v[c];
        }
    }
    return w;
}

}  // namespace fixture

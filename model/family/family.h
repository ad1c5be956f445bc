// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/exact_matrix.h"
#include "model/family/operation_facts.h"

namespace model {

// No crystallographic point group has more operations than m-3m.
inline constexpr int kMostOperations = 48;

// A set of one family's operations by index: bit i holds operation i.
using OperationMask = std::uint64_t;

inline OperationMask operationBit(int i) {
    return OperationMask{1} << i;
}

inline bool holds(OperationMask set, int i) {
    return (set & operationBit(i)) != 0;
}

// The indices in the set, increasing.
std::vector<int> operationIndices(OperationMask set);

// Whose axes a family has; the rules for naming and writing differ between them.
enum class AxesKind { Cubic, Hexagonal };

// What a family is made from; everything else about it is worked out from this.
struct FamilyDefinition {
    AxesKind kind = AxesKind::Cubic;
    std::string name;  // how the lists name its axes: "cubic", "hexagonal"
    // Set after a group's name where the same name also names a group of another family.
    std::string nameMark;
    std::array<std::string, kDimensions> axisNames;  // "x", "y", "z" or "a1", "a2", "c"
    // The Cartesian image of each axis, and the metric G of the axes as whole numbers over one
    // divisor: G = metricTimes / metricDivisor.
    std::array<Vec3, kDimensions> basis{};
    ExactMatrix metricTimes = kExactIdentity;
    int metricDivisor = 1;
    std::vector<ExactMatrix> operations;  // the identity first, in the Tables' numbering
    // The symmetry directions, each in the Tables' sign, in the order the Tables list them.
    std::vector<ExactVec> directions;
    // The operations' colours with the poles' last, and the row of each operation.
    std::vector<PaletteRow> palette;
    std::vector<int> colourRows;
};

// A holohedry in its own axes: its operations as exact matrices in its basis, their product and
// inverse tables, each operation's facts, its symmetry directions and its colours. Every view
// reads the operations from here and nowhere else.
class Family {
public:
    // Throws std::invalid_argument, naming the family and the fault, unless the operations are
    // a group that keeps the metric (W^T G W = G), each listed once with the identity first.
    explicit Family(FamilyDefinition definition);

    AxesKind kind() const { return d_.kind; }
    const std::string& name() const { return d_.name; }
    const std::string& nameMark() const { return d_.nameMark; }
    const std::array<std::string, kDimensions>& axisNames() const { return d_.axisNames; }

    int order() const { return static_cast<int>(d_.operations.size()); }
    const ExactMatrix& operation(int i) const { return d_.operations[i]; }
    const OperationFacts& facts(int i) const { return facts_[i]; }
    int product(int a, int b) const { return products_[order() * a + b]; }
    int inverse(int a) const { return inverses_[a]; }
    // The index of m among the operations, none for a matrix that is none of them.
    std::optional<int> indexOf(const ExactMatrix& m) const;
    OperationMask all() const { return (OperationMask{1} << order()) - 1; }
    std::span<const ExactVec> directions() const { return d_.directions; }

    // The Cartesian point of these coordinates along the axes; as it is for orthonormal axes.
    Vec3 cartesian(const Vec3& coordinates) const;
    Vec3 cartesian(const ExactVec& direction) const;
    const std::array<Vec3, kDimensions>& basis() const { return d_.basis; }
    // Whether the axes are the Cartesian ones, so that coordinates need no converting.
    bool cartesianAxes() const { return cartesianAxes_; }
    // a . b for coordinates along the axes, through the metric.
    double dot(const Vec3& a, const Vec3& b) const;

    std::span<const PaletteRow> palette() const { return d_.palette; }
    int colourRow(int i) const { return d_.colourRows[i]; }
    int poleColourRow() const { return static_cast<int>(d_.palette.size()) - 1; }

private:
    void check() const;

    FamilyDefinition d_;
    bool cartesianAxes_ = false;
    std::vector<std::int8_t> products_;
    std::vector<std::int8_t> inverses_;
    std::vector<OperationFacts> facts_;
    std::map<ExactMatrix, int> indices_;
};

// m-3m in cubic axes: the 48 signed permutation matrices, entry 6i + f being sign block i
// times permutation f, as the window's table has always held them. Made when first asked for.
const Family& cubicAxes();

// 6/mmm in hexagonal axes a1, a2, c (a1 along x, a2 at 120 degrees from it, c along z, all of
// length 1): the 24 operations of the general position of P6/mmm in the Tables' numbering.
// Made when first asked for.
const Family& hexagonalAxes();

// Both, in the order the lists run: cubic first.
std::array<const Family*, 2> families();

}  // namespace model

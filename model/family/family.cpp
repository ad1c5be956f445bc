// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/family/family.h"

#include <bit>
#include <stdexcept>

#include "model/coordinate_triplet.h"

namespace model {

// Builds a family from its definition, refuses one that breaks the rules of a group, and then
// answers from stored tables. The constructor's steps depend on their order: the count and the
// identity are tested first, the index map is filled, the product and inverse tables are looked up
// through it, and check() tests metric and colours before the facts are worked out. Separately,
// operationIndices lists a mask's members by taking the lowest set bit and clearing it, so 1010 in
// binary gives 1, 3 and an empty mask an empty list.
std::vector<int> operationIndices(OperationMask set) {
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(std::popcount(set)));
    for (; set != 0; set &= set - 1) {
        indices.push_back(std::countr_zero(set));
    }
    return indices;
}

Family::Family(FamilyDefinition definition) : d_(std::move(definition)) {
    const int n = order();
    // The empty case must be tested first, since front() needs an element.
    if (n == 0 || n > kMostOperations || d_.operations.front() != kExactIdentity) {
        throw std::invalid_argument("the " + d_.name +
                                    " family needs the identity first and at most " +
                                    std::to_string(kMostOperations) + " operations");
    }
    for (int i = 0; i < n; ++i) {
        // emplace inserts nothing when the matrix is already a key, which reveals a duplicate. The
        // map must be complete before the products below are looked up.
        if (!indices_.emplace(d_.operations[i], i).second) {
            throw std::invalid_argument("the " + d_.name + " family lists " +
                                        coordinateTriplet(realMatrix(d_.operations[i])) + " twice");
        }
    }
    products_.resize(static_cast<std::size_t>(n * n));
    inverses_.resize(static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            const std::optional<int> ab = indexOf(multiply(d_.operations[a], d_.operations[b]));
            if (!ab) {
                throw std::invalid_argument("the " + d_.name +
                                            " family is not closed under products");
            }
            // Indices stay below kMostOperations, 48, so they fit a signed byte.
            products_[static_cast<std::size_t>(n * a + b)] = static_cast<std::int8_t>(*ab);
            // Index 0 is the identity, so b is the inverse of a.
            if (*ab == 0) {
                inverses_[static_cast<std::size_t>(a)] = static_cast<std::int8_t>(b);
            }
        }
    }
    check();
    // Judged from the metric alone: a definition with the identity metric must also have the unit
    // vectors as its basis, because cartesian() then returns coordinates unchanged.
    cartesianAxes_ = d_.metricTimes == kExactIdentity && d_.metricDivisor == 1;
    for (int i = 0; i < n; ++i) {
        facts_.push_back(operationFacts(d_.operations[i], d_.directions));
    }
}

// Each operation keeps lengths and angles: W^T G W = G, with G as whole numbers.
void Family::check() const {
    for (const ExactMatrix& w : d_.operations) {
        // The divisor would appear on both sides, so it is left out and the comparison stays
        // exact.
        if (multiply(multiply(transpose(w), d_.metricTimes), w) != d_.metricTimes) {
            throw std::invalid_argument("the " + d_.name + " family's " +
                                        coordinateTriplet(realMatrix(w)) +
                                        " does not keep the metric of its axes");
        }
    }
    // An empty palette would make poleColourRow() -1.
    if (d_.colourRows.size() != d_.operations.size() || d_.palette.empty()) {
        throw std::invalid_argument("the " + d_.name + " family needs a colour for each operation");
    }
}

std::optional<int> Family::indexOf(const ExactMatrix& m) const {
    const auto found = indices_.find(m);
    return found == indices_.end() ? std::nullopt : std::optional<int>(found->second);
}

Vec3 Family::cartesian(const Vec3& coordinates) const {
    if (cartesianAxes_) {
        return coordinates;
    }
    // Sums the axis images weighted by the coordinates: hexagonal (1, 1, 0) becomes (0.5,
    // sqrt(3)/2, 0).
    Vec3 point{};
    for (int axis = 0; axis < kDimensions; ++axis) {
        for (int k = 0; k < kDimensions; ++k) {
            point[k] += coordinates[axis] * d_.basis[axis][k];
        }
    }
    return point;
}

Vec3 Family::cartesian(const ExactVec& direction) const {
    return cartesian(Vec3{static_cast<double>(direction[0]), static_cast<double>(direction[1]),
                          static_cast<double>(direction[2])});
}

double Family::dot(const Vec3& a, const Vec3& b) const {
    double sum = 0;
    for (int r = 0; r < kDimensions; ++r) {
        for (int c = 0; c < kDimensions; ++c) {
            sum += a[r] * d_.metricTimes[kDimensions * r + c] * b[c];
        }
    }
    // The one division comes last: for hexagonal a1 and a2 the sum is -1 and the result -0.5.
    return sum / d_.metricDivisor;
}

// The pointers refer to function-local statics, so callers must not delete them; the first call
// builds whichever family does not exist yet.
std::array<const Family*, 2> families() {
    return {&cubicAxes(), &hexagonalAxes()};
}

}  // namespace model

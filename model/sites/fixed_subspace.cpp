// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/sites/fixed_subspace.h"

#include <algorithm>
#include <stdexcept>

#include "model/family/element_location.h"
#include "model/groups/symmetry_frame.h"

namespace model {
namespace {

constexpr char kAllOfSpace[] = "x,y,z";
constexpr char kOrigin[] = "0,0,0";

ExactVec row(const ExactMatrix& m, int r) {
    return {m[kDimensions * r], m[kDimensions * r + 1], m[kDimensions * r + 2]};
}

Vec3 real(const ExactVec& v) {
    return {static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2])};
}

// Two of the family's directions in the plane h . p = 0 at right angles, the first two its
// order allows.
std::vector<ExactVec> planeBasis(const Family& family, const ExactVec& h) {
    const std::span<const ExactVec> all = family.directions();
    for (auto first = all.begin(); first != all.end(); ++first) {
        if (dot(*first, h) != 0) {
            continue;
        }
        const auto second = std::find_if(first + 1, all.end(), [&](const ExactVec& d) {
            return dot(d, h) == 0 && family.dot(real(d), real(*first)) == 0;
        });
        if (second != all.end()) {
            return {*first, *second};
        }
    }
    throw std::invalid_argument("a fixed plane " + directionText(h) +
                                " that holds no two of the family's directions at right angles");
}

}  // namespace

FixedSubspace fixedSubspace(const Family& family, OperationMask operations) {
    // The subspace is the common kernel of every W - I: its rows' span is the complement.
    std::vector<ExactVec> rows;
    for (const int i : operationIndices(operations)) {
        const ExactMatrix shifted = add(family.operation(i), scale(kExactIdentity, -1));
        for (int r = 0; r < kDimensions; ++r) {
            if (const ExactVec v = row(shifted, r); !isZero(v)) {
                rows.push_back(v);
            }
        }
    }
    if (rows.empty()) {
        return {kDimensions, {unitVector(0), unitVector(1), unitVector(2)}, {}};
    }
    const ExactVec& first = rows.front();
    const auto second = std::find_if(rows.begin(), rows.end(),
                                     [&](const ExactVec& v) { return !isZero(cross(first, v)); });
    if (second == rows.end()) {
        const ExactVec h = coprime(first);
        return {kPlaneDimension, planeBasis(family, h), h};
    }
    const ExactVec line = cross(first, *second);
    const bool offTheLine =
        std::any_of(rows.begin(), rows.end(), [&](const ExactVec& v) { return dot(line, v) != 0; });
    if (offTheLine) {
        return {kOriginDimension, {}, {}};
    }
    return {kLineDimension, {directionAlong(family, line)}, {}};
}

std::string coordinatesText(const FixedSubspace& subspace) {
    switch (subspace.dimension) {
        case kOriginDimension:
            return kOrigin;
        case kLineDimension:
            return axisLine(subspace.basis.front());
        case kPlaneDimension:
            return planePoints(subspace.row);
        default:
            return kAllOfSpace;
    }
}

}  // namespace model

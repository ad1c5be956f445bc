// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/family/operation_facts.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "model/coordinate_triplet.h"
#include "model/family/element_symbols.h"

namespace model {
namespace {

// The highest order of a rotation, or of any element, of a crystallographic point group.
constexpr int kLargestOrder = 6;
// Rotations of a third of a turn and less have a sense; half turns do not.
constexpr int kSmallestSensedOrder = 3;

struct TypeRow {
    int determinant;
    int trace;
    const char* type;
};

// The type of W follows from its determinant and trace alone, in any basis.
constexpr std::array<TypeRow, 10> kElementTypes{{
    {+1, 3, "1"},
    {+1, 2, "6"},
    {+1, 1, "4"},
    {+1, 0, "3"},
    {+1, -1, "2"},
    {-1, -3, "-1"},
    {-1, -2, "-6"},
    {-1, -1, "-4"},
    {-1, 0, "-3"},
    {-1, 1, "m"},
}};

[[noreturn]] void notAnOperation(const ExactMatrix& w, const char* why) {
    throw std::invalid_argument("the matrix " + coordinateTriplet(realMatrix(w)) + " " + why);
}

std::string typeOf(const ExactMatrix& w, int det, int tr) {
    const auto row =
        std::find_if(kElementTypes.begin(), kElementTypes.end(),
                     [&](const TypeRow& t) { return t.determinant == det && t.trace == tr; });
    if (row == kElementTypes.end()) {
        notAnOperation(w, "is no crystallographic point operation");
    }
    return row->type;
}

// The lowest n with m^n = I.
int orderOf(const ExactMatrix& w, const ExactMatrix& m) {
    ExactMatrix power = m;
    for (int n = 1; n <= kLargestOrder; ++n) {
        if (power == kExactIdentity) {
            return n;
        }
        power = multiply(power, m);
    }
    notAnOperation(w, "has no crystallographic order");
}

ExactVec inTablesSign(const ExactMatrix& w, const ExactVec& u,
                      std::span<const ExactVec> directions) {
    for (const ExactVec& d : directions) {
        if (d == u || d == negated(u)) {
            return d;
        }
    }
    notAnOperation(w, "has an axis along none of its family's directions");
}

// u = Y x with Y = R^(k-1) + ... + R + I: Y sends every x onto the axis of R.
ExactVec axisOf(const ExactMatrix& w, const ExactMatrix& r, int k,
                std::span<const ExactVec> directions) {
    ExactMatrix y = kExactIdentity;
    for (int n = 1; n < k; ++n) {
        y = add(multiply(r, y), kExactIdentity);
    }
    for (int i = 0; i < kDimensions; ++i) {
        if (const ExactVec u = product(y, unitVector(i)); !isZero(u)) {
            return inTablesSign(w, coprime(u), directions);
        }
    }
    notAnOperation(w, "is a rotation without an axis");
}

// '+' when det[u | x | R x] > 0 for x off the axis: counter-clockwise seen from the tip of u.
// The sign is the Cartesian one, since every family's axes are right-handed.
char senseOf(const ExactMatrix& r, const ExactVec& u) {
    for (int i = 0; i < kDimensions; ++i) {
        const ExactVec x = unitVector(i);
        if (!isZero(cross(u, x))) {
            return dot(u, cross(x, product(r, x))) > 0 ? '+' : '-';
        }
    }
    return 0;
}

}  // namespace

OperationFacts operationFacts(const ExactMatrix& w, std::span<const ExactVec> directions) {
    OperationFacts f;
    f.determinant = determinant(w);
    f.trace = trace(w);
    f.type = typeOf(w, f.determinant, f.trace);
    const ExactMatrix r = scale(w, f.determinant);
    f.rotationOrder = orderOf(w, r);
    f.order = orderOf(w, w);
    if (f.rotationOrder > 1) {
        f.axis = axisOf(w, r, f.rotationOrder, directions);
    }
    if (f.rotationOrder >= kSmallestSensedOrder) {
        f.sense = senseOf(r, f.axis);
    }
    f.location = elementLocation(f, w);
    f.symbol = geometricSymbol(f);
    f.seitz = seitzSymbol(f);
    f.triplet = coordinateTriplet(realMatrix(w));
    return f;
}

}  // namespace model

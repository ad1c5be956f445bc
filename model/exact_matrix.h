// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include "model/scene_state.h"

namespace model {

// An operation in a family's own axes has whole elements, so its facts are worked out exactly.
using ExactMatrix = std::array<int, kMatrixElements>;
using ExactVec = std::array<int, kDimensions>;

inline constexpr ExactMatrix kExactIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

// The one matrix times a column vector of the program: coordinate r of the image is
// (m[3r] v0 + m[3r+1] v1) + m[3r+2] v2, summed in that order, for whole and real numbers alike.
template <typename Element, typename Coordinate>
std::array<Coordinate, kDimensions> product(const std::array<Element, kMatrixElements>& m,
                                            const std::array<Coordinate, kDimensions>& v) {
    std::array<Coordinate, kDimensions> image{};
    for (int r = 0; r < kDimensions; ++r) {
        image[r] = (m[kDimensions * r] * v[0] + m[kDimensions * r + 1] * v[1]) +
                   m[kDimensions * r + 2] * v[2];
    }
    return image;
}

// The matrix in whole numbers when every element is one (negative zero is 0), none otherwise.
std::optional<ExactMatrix> wholeMatrix(const Matrix& m);

// The whole matrix as the table holds it, in reals.
Matrix realMatrix(const ExactMatrix& m);

ExactMatrix multiply(const ExactMatrix& a, const ExactMatrix& b);
ExactMatrix add(const ExactMatrix& a, const ExactMatrix& b);
ExactMatrix scale(const ExactMatrix& m, int factor);
ExactMatrix transpose(const ExactMatrix& m);
int determinant(const ExactMatrix& m);
int trace(const ExactMatrix& m);

int dot(const ExactVec& a, const ExactVec& b);
ExactVec cross(const ExactVec& a, const ExactVec& b);
ExactVec negated(const ExactVec& v);
bool isZero(const ExactVec& v);
// The unit vector along coordinate axis i.
ExactVec unitVector(int i);
// v divided by the greatest common divisor of its coordinates; zero stays zero.
ExactVec coprime(ExactVec v);
// Whether a and b lie along one line through the origin.
bool sameLine(const ExactVec& a, const ExactVec& b);

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/exact_matrix.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace model {
namespace {

// Far beyond any element of an operation or a pole, and safely inside an int.
constexpr double kLargestWholeElement = 1 << 16;

int at(const ExactMatrix& m, int r, int c) {
    return m[kDimensions * r + c];
}

}  // namespace

std::optional<ExactMatrix> wholeMatrix(const Matrix& m) {
    ExactMatrix exact{};
    for (int j = 0; j < kMatrixElements; ++j) {
        const double v = m[j];
        if (!(std::abs(v) <= kLargestWholeElement) || std::nearbyint(v) != v) {
            return std::nullopt;
        }
        exact[j] = static_cast<int>(v);
    }
    return exact;
}

Matrix realMatrix(const ExactMatrix& m) {
    Matrix real{};
    std::copy(m.begin(), m.end(), real.begin());
    return real;
}

ExactMatrix multiply(const ExactMatrix& a, const ExactMatrix& b) {
    ExactMatrix result{};
    for (int r = 0; r < kDimensions; ++r) {
        for (int c = 0; c < kDimensions; ++c) {
            for (int k = 0; k < kDimensions; ++k) {
                result[kDimensions * r + c] += at(a, r, k) * at(b, k, c);
            }
        }
    }
    return result;
}

ExactMatrix add(const ExactMatrix& a, const ExactMatrix& b) {
    ExactMatrix sum{};
    for (int j = 0; j < kMatrixElements; ++j) {
        sum[j] = a[j] + b[j];
    }
    return sum;
}

ExactMatrix scale(const ExactMatrix& m, int factor) {
    ExactMatrix scaled{};
    for (int j = 0; j < kMatrixElements; ++j) {
        scaled[j] = factor * m[j];
    }
    return scaled;
}

ExactMatrix transpose(const ExactMatrix& m) {
    ExactMatrix t{};
    for (int r = 0; r < kDimensions; ++r) {
        for (int c = 0; c < kDimensions; ++c) {
            t[kDimensions * c + r] = at(m, r, c);
        }
    }
    return t;
}

int determinant(const ExactMatrix& m) {
    const ExactVec row0{at(m, 0, 0), at(m, 0, 1), at(m, 0, 2)};
    const ExactVec row1{at(m, 1, 0), at(m, 1, 1), at(m, 1, 2)};
    const ExactVec row2{at(m, 2, 0), at(m, 2, 1), at(m, 2, 2)};
    return dot(row0, cross(row1, row2));
}

int trace(const ExactMatrix& m) {
    int sum = 0;
    for (int i = 0; i < kDimensions; ++i) {
        sum += at(m, i, i);
    }
    return sum;
}

int dot(const ExactVec& a, const ExactVec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

ExactVec cross(const ExactVec& a, const ExactVec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

ExactVec negated(const ExactVec& v) {
    return {-v[0], -v[1], -v[2]};
}

bool isZero(const ExactVec& v) {
    return v == ExactVec{};
}

ExactVec unitVector(int i) {
    ExactVec e{};
    e[i] = 1;
    return e;
}

ExactVec coprime(ExactVec v) {
    const int divisor = std::gcd(std::gcd(v[0], v[1]), v[2]);
    if (divisor != 0) {
        for (int& c : v) {
            c /= divisor;
        }
    }
    return v;
}

bool sameLine(const ExactVec& a, const ExactVec& b) {
    return !isZero(a) && !isZero(b) && isZero(cross(a, b));
}

}  // namespace model

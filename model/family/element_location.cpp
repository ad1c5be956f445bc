// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/family/element_location.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "model/notation.h"

namespace model {
namespace {

// The term c t of one coordinate: "0", "x", "-x", "2x".
std::string term(int c, char letter) {
    if (c == 0) {
        return "0";
    }
    const std::string magnitude = std::abs(c) == 1 ? "" : std::to_string(std::abs(c));
    return (c < 0 ? "-" : "") + magnitude + letter;
}

std::string joined(const std::array<std::string, kDimensions>& coordinates) {
    return coordinates[0] + "," + coordinates[1] + "," + coordinates[2];
}

std::vector<int> nonZeroCoordinates(const ExactVec& v) {
    std::vector<int> indices;
    for (int i = 0; i < kDimensions; ++i) {
        if (v[i] != 0) {
            indices.push_back(i);
        }
    }
    return indices;
}

int cyclicSuccessor(int i) {
    return (i + 1) % kDimensions;
}

}  // namespace

std::string axisLine(const ExactVec& u) {
    const std::vector<int> nonZero = nonZeroCoordinates(u);
    if (nonZero.empty()) {
        throw std::invalid_argument("an axis needs a non-zero direction");
    }
    const char letter = kAxisLetters[nonZero.front()];
    return joined({term(u[0], letter), term(u[1], letter), term(u[2], letter)});
}

std::string planePoints(const ExactVec& h) {
    std::array<std::string, kDimensions> coordinates{
        term(1, kAxisLetters[0]), term(1, kAxisLetters[1]), term(1, kAxisLetters[2])};
    const std::vector<int> nonZero = nonZeroCoordinates(coprime(h));
    if (nonZero.size() == 1) {
        coordinates[nonZero[0]] = term(0, kAxisLetters[nonZero[0]]);
        return joined(coordinates);
    }
    if (nonZero.size() != 2) {
        throw std::invalid_argument("a plane with three coefficients has no place in the Tables");
    }
    // On h_a p_a + h_b p_b = 0 the Tables give the parameter's positive sign to the coordinate
    // that follows the other cyclically (x, y, z, x), and name it by the lower of the two
    // letters: the points run along (h_f, -h_l) times the sign that makes the leading one
    // positive.
    const ExactVec g = coprime(h);
    const bool inOrder = cyclicSuccessor(nonZero[0]) == nonZero[1];
    const int leading = inOrder ? nonZero[0] : nonZero[1];
    const int following = inOrder ? nonZero[1] : nonZero[0];
    const int sign = g[following] > 0 ? 1 : -1;
    const char letter = kAxisLetters[nonZero[0]];
    coordinates[leading] = term(sign * g[following], letter);
    coordinates[following] = term(-sign * g[leading], letter);
    return joined(coordinates);
}

}  // namespace model

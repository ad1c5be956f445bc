// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>

#include "model/exact_matrix.h"

namespace model {

// What one operation W of a family is, worked out once from its matrix in the family's axes.
struct OperationFacts {
    int determinant = 0;  // +1 or -1
    int trace = 0;
    std::string type;       // "1" "2" "3" "4" "6" "-1" "-3" "-4" "-6" "m"
    int rotationOrder = 0;  // k, the order of the proper part R = determinant * W
    int order = 0;          // of W itself: 2 for -1 and m, 4 for -4, 6 for -3 and -6
    // The direction of the axis (the normal for m) in the family's axes, coprime and in the
    // Tables' sign; zero for 1 and -1.
    ExactVec axis{};
    char sense = 0;  // '+' or '-' when the rotation part turns by less than a half turn
    // The texts the Tables give it, made once since every tip and table row reads them.
    std::string location;  // the axis's line or the mirror's plane: "0,0,z", "x,2x,z"; else ""
    std::string symbol;    // "3+ 0,0,z", "m x,2x,z", "-4- x,0,0; 0,0,0"
    std::string seitz;     // "3+_001", "m_100", "-1"
    std::string triplet;   // "-y,x-y,z"
};

// The facts of W; the axis takes the sign of the one of `directions` along it. Throws
// std::invalid_argument naming W for a matrix that is no crystallographic point operation, or
// whose axis is none of the directions.
OperationFacts operationFacts(const ExactMatrix& w, std::span<const ExactVec> directions);

}  // namespace model

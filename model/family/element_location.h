// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "model/exact_matrix.h"

namespace model {

// Where an element lies, in the Tables' notation with ASCII minus signs, in a family's axes.

// The axis along u as the line of its points u t: [111] "x,x,x", [-11-1] "-x,x,-x", [001]
// "0,0,z", [210] "2x,x,0"; t takes the letter of u's first non-zero coordinate.
std::string axisLine(const ExactVec& u);

// The plane h . p = 0 by its points, h being its row of coefficients (for orthonormal axes, its
// normal): [001] "x,y,0", [1-10] "x,x,z", [101] "-x,y,x", [2-10] "x,2x,z". Throws
// std::invalid_argument for a plane with three non-zero coefficients, which no crystallographic
// mirror or fixed plane of the program's families has.
std::string planePoints(const ExactVec& h);

}  // namespace model

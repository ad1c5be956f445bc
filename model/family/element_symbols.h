// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "model/family/operation_facts.h"

namespace model {

// The texts of an operation, made from its determinant, type, rotation order, axis and sense.

// The line of its axis, the plane of its mirror (the points W leaves in place), or "" for the
// identity and the inversion: "x,x,x", "x,2x,z".
std::string elementLocation(const OperationFacts& f, const ExactMatrix& w);

// Type, sense and direction: "3+_111", "m_1-10", "2_-101"; "1" and "-1" alone.
std::string seitzSymbol(const OperationFacts& f);

// Type and sense with the location: "3+ x,x,x", "m x,y,y", "-4- x,0,0; 0,0,0", "-1 0,0,0".
std::string geometricSymbol(const OperationFacts& f);

// In plain words, in the user's language: "rotation by +120° about [1 −1 −1]", "reflection in
// the plane x,x,z".
std::string elementWords(const OperationFacts& f);

// The direction in words, with the true minus: "[1 −1 0]".
std::string directionWords(const ExactVec& u);

}  // namespace model

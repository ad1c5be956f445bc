// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <vector>

#include "model/family/family.h"

namespace model {

// What a group holds along one direction: its highest rotation about it, and whether a -3, a
// -4, a -6 or a mirror normal to it.
struct AxisContent {
    int properOrder = 1;
    bool barThree = false;
    bool barFour = false;
    bool barSix = false;
    bool mirror = false;
};

AxisContent contentAlong(const ExactVec& d, std::span<const OperationFacts* const> elements);

// The facts of the family's operations in the set, in the family's order.
std::vector<const OperationFacts*> factsOf(const Family& family, OperationMask set);

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/axis_content.h"

#include <algorithm>

namespace model {

AxisContent contentAlong(const ExactVec& d, std::span<const OperationFacts* const> elements) {
    AxisContent content;
    for (const OperationFacts* e : elements) {
        if (!sameLine(e->axis, d)) {
            continue;
        }
        if (e->determinant > 0) {
            content.properOrder = std::max(content.properOrder, e->rotationOrder);
        }
        content.barThree = content.barThree || e->type == "-3";
        content.barFour = content.barFour || e->type == "-4";
        content.barSix = content.barSix || e->type == "-6";
        content.mirror = content.mirror || e->type == "m";
    }
    return content;
}

std::vector<const OperationFacts*> factsOf(const Family& family, OperationMask set) {
    std::vector<const OperationFacts*> facts;
    for (const int i : operationIndices(set)) {
        facts.push_back(&family.facts(i));
    }
    return facts;
}

}  // namespace model

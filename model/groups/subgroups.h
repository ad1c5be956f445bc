// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "model/family/family.h"

namespace model {

// Every subgroup of the family's operations, found by closure from the trivial group: each
// found group is joined with every operation it lacks. The trivial group comes first. Worked
// out once for each family, when first asked for.
const std::vector<OperationMask>& subgroupsOf(const Family& family);

// The subgroups in their classes under conjugation by the whole family, each class in the order
// of subgroupsOf and the classes in the order of their first members.
const std::vector<std::vector<OperationMask>>& subgroupClassesOf(const Family& family);

// g H g^-1.
OperationMask conjugated(const Family& family, OperationMask h, int g);

// The group that the operations generate.
OperationMask closure(const Family& family, OperationMask generators);

}  // namespace model

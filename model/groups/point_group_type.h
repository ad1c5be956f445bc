// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>

#include "model/family/operation_facts.h"

namespace model {

// In the order the list of groups runs within one order: cubic first.
enum class CrystalSystem {
    Cubic,
    Tetragonal,
    Hexagonal,
    Trigonal,
    Orthorhombic,
    Monoclinic,
    Triclinic
};

struct PointGroupType {
    std::string symbol;       // the Hermann-Mauguin symbol, "4/mmm"
    std::string schoenflies;  // the Schoenflies symbol, "D4h"
    CrystalSystem system = CrystalSystem::Triclinic;
    int rank = 0;  // lower for a class the Tables list earlier; "1" is 0
};

// The type of a group, told by how many of each type of element it holds. Throws
// std::invalid_argument for a set that no crystallographic point group has.
PointGroupType pointGroupType(std::span<const OperationFacts* const> elements);

}  // namespace model

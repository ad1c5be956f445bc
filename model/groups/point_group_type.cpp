// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/point_group_type.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace model {
namespace {

constexpr int kCountedKinds = 10;

// The element types counted, in the order of TypeRow::counts.
constexpr std::array<const char*, kCountedKinds> kCountedTypes{"1", "-1", "2",  "3",  "4",
                                                               "6", "-3", "-4", "-6", "m"};

using TypeCounts = std::array<int, kCountedKinds>;

struct TypeRow {
    const char* symbol;
    const char* schoenflies;
    CrystalSystem system;
    TypeCounts counts;  // of 1, -1, 2, 3, 4, 6, -3, -4, -6, m
};

// The 32 crystal classes in the Tables' order; each holds a different mix of element types.
constexpr std::array<TypeRow, 32> kTypes{{
    {"1", "C1", CrystalSystem::Triclinic, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"-1", "Ci", CrystalSystem::Triclinic, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"2", "C2", CrystalSystem::Monoclinic, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"m", "Cs", CrystalSystem::Monoclinic, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"2/m", "C2h", CrystalSystem::Monoclinic, {1, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
    {"222", "D2", CrystalSystem::Orthorhombic, {1, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    {"mm2", "C2v", CrystalSystem::Orthorhombic, {1, 0, 1, 0, 0, 0, 0, 0, 0, 2}},
    {"mmm", "D2h", CrystalSystem::Orthorhombic, {1, 1, 3, 0, 0, 0, 0, 0, 0, 3}},
    {"4", "C4", CrystalSystem::Tetragonal, {1, 0, 1, 0, 2, 0, 0, 0, 0, 0}},
    {"-4", "S4", CrystalSystem::Tetragonal, {1, 0, 1, 0, 0, 0, 0, 2, 0, 0}},
    {"4/m", "C4h", CrystalSystem::Tetragonal, {1, 1, 1, 0, 2, 0, 0, 2, 0, 1}},
    {"422", "D4", CrystalSystem::Tetragonal, {1, 0, 5, 0, 2, 0, 0, 0, 0, 0}},
    {"4mm", "C4v", CrystalSystem::Tetragonal, {1, 0, 1, 0, 2, 0, 0, 0, 0, 4}},
    {"-42m", "D2d", CrystalSystem::Tetragonal, {1, 0, 3, 0, 0, 0, 0, 2, 0, 2}},
    {"4/mmm", "D4h", CrystalSystem::Tetragonal, {1, 1, 5, 0, 2, 0, 0, 2, 0, 5}},
    {"3", "C3", CrystalSystem::Trigonal, {1, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
    {"-3", "C3i", CrystalSystem::Trigonal, {1, 1, 0, 2, 0, 0, 2, 0, 0, 0}},
    {"32", "D3", CrystalSystem::Trigonal, {1, 0, 3, 2, 0, 0, 0, 0, 0, 0}},
    {"3m", "C3v", CrystalSystem::Trigonal, {1, 0, 0, 2, 0, 0, 0, 0, 0, 3}},
    {"-3m", "D3d", CrystalSystem::Trigonal, {1, 1, 3, 2, 0, 0, 2, 0, 0, 3}},
    {"6", "C6", CrystalSystem::Hexagonal, {1, 0, 1, 2, 0, 2, 0, 0, 0, 0}},
    {"-6", "C3h", CrystalSystem::Hexagonal, {1, 0, 0, 2, 0, 0, 0, 0, 2, 1}},
    {"6/m", "C6h", CrystalSystem::Hexagonal, {1, 1, 1, 2, 0, 2, 2, 0, 2, 1}},
    {"622", "D6", CrystalSystem::Hexagonal, {1, 0, 7, 2, 0, 2, 0, 0, 0, 0}},
    {"6mm", "C6v", CrystalSystem::Hexagonal, {1, 0, 1, 2, 0, 2, 0, 0, 0, 6}},
    {"-6m2", "D3h", CrystalSystem::Hexagonal, {1, 0, 3, 2, 0, 0, 0, 0, 2, 4}},
    {"6/mmm", "D6h", CrystalSystem::Hexagonal, {1, 1, 7, 2, 0, 2, 2, 0, 2, 7}},
    {"23", "T", CrystalSystem::Cubic, {1, 0, 3, 8, 0, 0, 0, 0, 0, 0}},
    {"m-3", "Th", CrystalSystem::Cubic, {1, 1, 3, 8, 0, 0, 8, 0, 0, 3}},
    {"432", "O", CrystalSystem::Cubic, {1, 0, 9, 8, 6, 0, 0, 0, 0, 0}},
    {"-43m", "Td", CrystalSystem::Cubic, {1, 0, 3, 8, 0, 0, 0, 6, 0, 6}},
    {"m-3m", "Oh", CrystalSystem::Cubic, {1, 1, 9, 8, 6, 0, 8, 6, 0, 9}},
}};

TypeCounts countsOf(std::span<const OperationFacts* const> elements) {
    TypeCounts counts{};
    for (const OperationFacts* e : elements) {
        const auto type = std::find(kCountedTypes.begin(), kCountedTypes.end(), e->type);
        ++counts[static_cast<std::size_t>(type - kCountedTypes.begin())];
    }
    return counts;
}

}  // namespace

PointGroupType pointGroupType(std::span<const OperationFacts* const> elements) {
    const TypeCounts counts = countsOf(elements);
    const auto row = std::find_if(kTypes.begin(), kTypes.end(),
                                  [&](const TypeRow& t) { return t.counts == counts; });
    if (row == kTypes.end()) {
        throw std::invalid_argument("no point group has these " + std::to_string(elements.size()) +
                                    " elements");
    }
    return {row->symbol, row->schoenflies, row->system, static_cast<int>(row - kTypes.begin())};
}

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/exact_matrix.h"
#include "model/family/family.h"
#include "model/groups/point_group_type.h"

namespace model {

// Whose symmetry directions a frame holds; the rules of writing a symbol differ between them.
enum class FrameKind {
    Triclinic,
    Monoclinic,
    Orthorhombic,
    Tetragonal,
    Rhombohedral,
    Hexagonal,
    Cubic,
    Diagonal  // an orthorhombic group along [001], [1-10] and [110]
};

// A group's symmetry directions as its oriented symbols read them: each set of directions is
// one position of the symbol, in the Tables' order (ITA Vol. A, Table 2.1.3.1, "symmetry
// directions"), every direction in the Tables' sign, with the name the Tables give the set.
struct SymmetryFrame {
    FrameKind kind = FrameKind::Triclinic;
    std::vector<std::vector<ExactVec>> sets;
    std::vector<std::string> names;  // "[001]", "<100>", "<1-10>"
};

// The frame of a group of this system in its family's standard setting. In cubic axes:
// tetragonal about [001], trigonal about [111] with rhombohedral axes, monoclinic about its
// unique axis, and an orthorhombic group whose axes are not x, y and z in its own directions
// [001], [1-10], [110], one place each, so that positions its diagonals do not carry into one
// another read apart. In hexagonal axes every group but a triclinic one reads [001], <100>,
// <1-10>. Throws std::invalid_argument for a group whose elements lie off that frame.
SymmetryFrame frameOf(const Family& family, CrystalSystem system,
                      std::span<const OperationFacts* const> elements);

// The frame a group's name is read in: its own, but the tetragonal one about [001] for an
// orthorhombic group in its own diagonal directions, whose names tell them from the plain
// ones ("m.mm", "2.22").
SymmetryFrame namingFrame(const SymmetryFrame& frame);

// The frame of the family's holohedry, whose sets hold all its directions: cubic <100>, <111>,
// <110>; hexagonal [001], <100>, <1-10>.
const SymmetryFrame& holohedryFrame(const Family& family);

// The direction in the Tables' brackets, ASCII minus signs before its digits: "[1-10]".
std::string directionText(const ExactVec& u);

// Whether u lies along one of the axes.
bool isCoordinateAxis(const ExactVec& u);

// The family's direction along u, in the Tables' sign. Throws std::invalid_argument for a u
// along none of them.
ExactVec directionAlong(const Family& family, const ExactVec& u);

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/symmetry_frame.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace model {
namespace {

constexpr std::array<ExactVec, kDimensions> kAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

SymmetryFrame cubicFrame() {
    return {FrameKind::Cubic,
            {{kAxes.begin(), kAxes.end()},
             {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}},
             {{1, -1, 0}, {0, 1, -1}, {-1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}}},
            {"<100>", "<111>", "<110>"}};
}

SymmetryFrame tetragonalFrame() {
    return {FrameKind::Tetragonal,
            {{{0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}, {{1, -1, 0}, {1, 1, 0}}},
            {"[001]", "<100>", "<110>"}};
}

SymmetryFrame rhombohedralFrame() {
    return {FrameKind::Rhombohedral,
            {{{1, 1, 1}}, {{1, -1, 0}, {0, 1, -1}, {-1, 0, 1}}},
            {"[111]", "<1-10>"}};
}

SymmetryFrame orthorhombicFrame() {
    return {
        FrameKind::Orthorhombic, {{kAxes[0]}, {kAxes[1]}, {kAxes[2]}}, {"[100]", "[010]", "[001]"}};
}

SymmetryFrame diagonalFrame() {
    return {FrameKind::Diagonal,
            {{{0, 0, 1}}, {{1, -1, 0}}, {{1, 1, 0}}},
            {"[001]", "[1-10]", "[110]"}};
}

SymmetryFrame hexagonalFrame() {
    return {FrameKind::Hexagonal,
            {{{0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{1, -1, 0}, {1, 2, 0}, {2, 1, 0}}},
            {"[001]", "<100>", "<1-10>"}};
}

bool hasDirection(const OperationFacts* e) {
    return !isZero(e->axis);
}

bool inFrame(const SymmetryFrame& frame, const ExactVec& u) {
    return std::any_of(frame.sets.begin(), frame.sets.end(), [&](const std::vector<ExactVec>& set) {
        return std::any_of(set.begin(), set.end(),
                           [&](const ExactVec& d) { return sameLine(d, u); });
    });
}

SymmetryFrame monoclinicFrame(std::span<const OperationFacts* const> elements) {
    const auto unique = std::find_if(elements.begin(), elements.end(), hasDirection);
    if (unique == elements.end()) {
        throw std::invalid_argument("a monoclinic group without a unique axis");
    }
    return {FrameKind::Monoclinic, {{(*unique)->axis}}, {directionText((*unique)->axis)}};
}

SymmetryFrame cubicAxesFrame(CrystalSystem system,
                             std::span<const OperationFacts* const> elements) {
    switch (system) {
        case CrystalSystem::Cubic:
            return cubicFrame();
        case CrystalSystem::Tetragonal:
            return tetragonalFrame();
        case CrystalSystem::Trigonal:
            return rhombohedralFrame();
        case CrystalSystem::Orthorhombic:
            return std::all_of(elements.begin(), elements.end(),
                               [](const OperationFacts* e) {
                                   return !hasDirection(e) || isCoordinateAxis(e->axis);
                               })
                       ? orthorhombicFrame()
                       : diagonalFrame();
        case CrystalSystem::Monoclinic:
            return monoclinicFrame(elements);
        case CrystalSystem::Hexagonal:
        case CrystalSystem::Triclinic:
            return {};
    }
    return {};
}

}  // namespace

SymmetryFrame frameOf(const Family& family, CrystalSystem system,
                      std::span<const OperationFacts* const> elements) {
    SymmetryFrame frame;
    if (system != CrystalSystem::Triclinic) {
        frame = family.kind() == AxesKind::Hexagonal ? hexagonalFrame()
                                                     : cubicAxesFrame(system, elements);
    }
    for (const OperationFacts* e : elements) {
        if (hasDirection(e) && !inFrame(frame, e->axis)) {
            throw std::invalid_argument("the element " + e->seitz +
                                        " lies off the symmetry directions of its group's "
                                        "standard setting");
        }
    }
    return frame;
}

SymmetryFrame namingFrame(const SymmetryFrame& frame) {
    return frame.kind == FrameKind::Diagonal ? tetragonalFrame() : frame;
}

const SymmetryFrame& holohedryFrame(const Family& family) {
    static const SymmetryFrame cubic = cubicFrame();
    static const SymmetryFrame hexagonal = hexagonalFrame();
    return family.kind() == AxesKind::Hexagonal ? hexagonal : cubic;
}

std::string directionText(const ExactVec& u) {
    std::string text = "[";
    for (const int c : u) {
        text += std::to_string(c);
    }
    return text + "]";
}

bool isCoordinateAxis(const ExactVec& u) {
    return std::count(u.begin(), u.end(), 0) == kDimensions - 1;
}

ExactVec directionAlong(const Family& family, const ExactVec& u) {
    const std::span<const ExactVec> all = family.directions();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const ExactVec& d) { return sameLine(d, u); });
    if (found == all.end()) {
        throw std::invalid_argument(directionText(u) + " is none of the " + family.name() +
                                    " family's directions");
    }
    return *found;
}

}  // namespace model

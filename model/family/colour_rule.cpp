// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/family/colour_rule.h"

#include <cmath>
#include <numbers>

#include "model/family/sign_pattern.h"
#include "model/notation.h"
#include "model/words.h"

namespace model {
namespace {

// Finds the sixth of a turn that an operation gives the first axis, and words what an operation's
// colour means. For cubic axes colourWords reads the signs of the matrix; otherwise it combines
// the sextant with the sense of the third axis.
constexpr double kSextantRadians = 2 * std::numbers::pi / kSextants;
constexpr int kSextantDegrees = 60;

}  // namespace

int firstAxisSextant(const ExactMatrix& w, const std::array<Vec3, kDimensions>& basis) {
    // W's first column is the image of the first axis, along the axes.
    double x = 0;
    double y = 0;
    for (int axis = 0; axis < kDimensions; ++axis) {
        x += w[kDimensions * axis] * basis[axis][0];
        y += w[kDimensions * axis] * basis[axis][1];
    }
    // atan2 gives -pi to pi, so rounding yields -3 to 3 and absorbs the error of an irrational
    // basis. An image at -120 degrees gives -2, which the next line folds to 4; both -3 and 3
    // become 3.
    const int turns = static_cast<int>(std::lround(std::atan2(y, x) / kSextantRadians));
    return (turns + kSextants) % kSextants;
}

std::string colourWords(const Family& family, int operation) {
    const ExactMatrix& w = family.operation(operation);
    if (family.kind() == AxesKind::Cubic) {
        return arg(translated(QT_TRANSLATE_NOOP("Words", "signs %1")),
                   signPatternText(*signPattern(realMatrix(w))));
    }
    const std::string turn =
        std::to_string(kSextantDegrees * firstAxisSextant(w, family.basis())) + kWordsDegree;
    // The last element is the c coordinate of the image of c.
    const bool cKept = w[kMatrixElements - 1] > 0;
    return arg(cKept ? translated(QT_TRANSLATE_NOOP("Words", "a1 turned by %1, c kept"))
                     : translated(QT_TRANSLATE_NOOP("Words", "a1 turned by %1, c turned over")),
               turn);
}

}  // namespace model

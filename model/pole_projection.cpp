// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/pole_projection.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "model/exact_matrix.h"
#include "model/notation.h"
#include "model/words.h"

namespace model {
namespace {

bool onlyNonZeroAt(const ExactMatrix& m, int element) {
    for (int j = 0; j < kMatrixElements; ++j) {
        if ((m[j] != 0) != (j == element)) {
            return false;
        }
    }
    return true;
}

}  // namespace

PoleProjection describePole(const Matrix& p) {
    const std::optional<ExactMatrix> exact = wholeMatrix(p);
    for (int i = 0; exact && i < kDimensions; ++i) {
        const int diagonal = (kDimensions + 1) * i;
        if (onlyNonZeroAt(*exact, diagonal) && std::abs((*exact)[diagonal]) == 1) {
            PoleProjection pole;
            pole.axis = i;
            pole.sign = (*exact)[diagonal];
            const char letter = kAxisLetters[i];
            pole.symbol = std::string("pole ") + (pole.sign > 0 ? '+' : '-') + letter;
            pole.words =
                arg(translated(QT_TRANSLATE_NOOP("Words", "projection onto %1")),
                    (pole.sign > 0 ? std::string("+") : std::string(kWordsMinus)) + letter);
            return pole;
        }
    }
    throw std::invalid_argument("not a pole matrix");
}

}  // namespace model

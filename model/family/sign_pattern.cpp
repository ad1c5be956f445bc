// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/family/sign_pattern.h"

#include <algorithm>
#include <cmath>

#include "model/notation.h"

namespace model {

std::optional<SignPattern> signPattern(const Matrix& m) {
    SignPattern signs{};
    std::array<int, kDimensions> columnsUsed{};
    for (int r = 0; r < kDimensions; ++r) {
        const auto row = m.begin() + kDimensions * r;
        const auto nonZero = std::find_if(row, row + kDimensions, [](double a) { return a != 0; });
        if (nonZero == row + kDimensions || std::abs(*nonZero) != 1 ||
            std::any_of(nonZero + 1, row + kDimensions, [](double a) { return a != 0; })) {
            return std::nullopt;
        }
        ++columnsUsed[nonZero - row];
        signs[r] = *nonZero < 0 ? -1 : 1;
    }
    if (std::any_of(columnsUsed.begin(), columnsUsed.end(), [](int used) { return used != 1; })) {
        return std::nullopt;
    }
    return signs;
}

std::string signPatternText(const SignPattern& signs) {
    std::string text;
    for (const int sign : signs) {
        text += (text.empty() ? "" : ",") + std::string(sign < 0 ? kWordsMinus : "+");
    }
    return text;
}

}  // namespace model

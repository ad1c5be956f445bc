// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/scene_state.h"

namespace model {

// The sign of each row's one non-zero element, +1 or -1. Entry 6i + f is sign block i times a
// permutation, so its rows carry the diagonal signs of block i, the signs its colour stands for.
using SignPattern = std::array<int, kDimensions>;

// The signs of a signed permutation matrix; none for any other, such as a pole's.
std::optional<SignPattern> signPattern(const Matrix& m);

// "−,+,+", with the true minus of texts in words.
std::string signPatternText(const SignPattern& signs);

}  // namespace model

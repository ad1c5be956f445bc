// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "model/family/family.h"

namespace model {

inline constexpr int kSextants = 6;

// How many sixths of a turn about the third axis take the first axis to W's image of it,
// counter-clockwise seen from +z, for axes with these Cartesian images: 0 to 5.
int firstAxisSextant(const ExactMatrix& w, const std::array<Vec3, kDimensions>& basis);

// What the colour of an operation's point stands for, in the user's language: its sign pattern
// in cubic axes, "signs −,+,+"; in hexagonal ones where a1 turns and whether c turns over,
// "a1 turned by 120°, c kept".
std::string colourWords(const Family& family, int operation);

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "model/groups/point_group.h"

namespace model {

// How the group lies, in words for a list, through the translation hook: its axes by their
// highest rotation, its mirrors by their normals, and whether it holds the inversion, as in
// "2-fold axis along [001]; mirrors normal to [100] and [010]". A whole set of the holohedry's
// directions reads by its name: <100>, <111>, <110> in cubic axes, <100>, <1-10> in hexagonal.
std::string orientationWords(const PointGroup& group);

}  // namespace model

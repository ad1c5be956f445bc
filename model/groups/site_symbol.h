// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "model/family/family.h"
#include "model/groups/symmetry_frame.h"

namespace model {

// The site group's oriented symbol in the frame of the group it lies in, as the Tables write
// site symmetries: "4m.m", "m.2m", "mm2..", "-43m", "3m.", "-6m2", "1". Each set of directions
// gives one character for each of its orbits under the site group that carries an element, or
// "." when none does. Throws std::invalid_argument for an element off the frame.
std::string orientedSymbol(const SymmetryFrame& frame, const Family& family,
                           OperationMask siteGroup);

}  // namespace model

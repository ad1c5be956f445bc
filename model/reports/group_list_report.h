// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace model {

// The point groups of both families, each from its holohedry down to 1, one tab-separated row
// each under a header line: name, type, order, orientation, axes and Schoenflies symbol.
std::string groupListReport();

}  // namespace model

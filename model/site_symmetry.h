#pragma once

#include <string>
#include <vector>

#include "model/symmetry_element.h"

namespace model {

// The site symmetry of a point, read from its stabiliser in m-3m: "m-3m", "4m.m", ".3m",
// "m.m2", "m..", "..m" or "1". Throws std::invalid_argument for a set of elements that is
// not the stabiliser of any point.
std::string siteSymmetry(const std::vector<SymmetryElement>& stabiliser);

}  // namespace model

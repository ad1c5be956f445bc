// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/sites/group_orbit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/groups/site_symbol.h"
#include "model/number_text.h"

namespace model {

GroupOrbit groupOrbit(const PointGroup& group, const Vec3& v) {
    requireFinite(v);
    const int order = group.order();
    std::vector<Vec3> images;
    for (const int w : group.members) {
        images.push_back(imageUnder(*group.family, w, v));
    }
    GroupOrbit orbit;
    orbit.sameImage.resize(static_cast<std::size_t>(order));
    OperationMask site = 0;
    for (int p = 0; p < order; ++p) {
        std::vector<int>& same = orbit.sameImage[static_cast<std::size_t>(p)];
        for (int q = 0; q < order; ++q) {
            if (q != p && samePoint(images[q], images[p])) {
                same.push_back(q);
            }
        }
        if (same.empty() || same.front() > p) {
            ++orbit.distinctImages;
        }
        if (samePoint(images[p], v)) {
            orbit.stabiliser.push_back(p);
            site |= operationBit(group.members[p]);
        }
    }
    orbit.siteSymmetry = orientedSymbol(group.frame, *group.family, site);
    return orbit;
}

Vec3 imageUnder(const Family& family, int operation, const Vec3& v) {
    return product(family.operation(operation), v);
}

bool samePoint(const Vec3& a, const Vec3& b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

OperationMask stabiliserMask(const Family& family, OperationMask group, const Vec3& v) {
    OperationMask site = 0;
    for (const int i : operationIndices(group)) {
        if (samePoint(imageUnder(family, i, v), v)) {
            site |= operationBit(i);
        }
    }
    return site;
}

std::string vectorText(const Vec3& v) {
    return "(" + numberText(v[0]) + ", " + numberText(v[1]) + ", " + numberText(v[2]) + ")";
}

void requireFinite(const Vec3& v) {
    if (!std::all_of(v.begin(), v.end(), [](double c) { return std::isfinite(c); })) {
        throw std::invalid_argument("the vector " + vectorText(v) + " is not finite");
    }
}

}  // namespace model

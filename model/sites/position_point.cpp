// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/sites/position_point.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "model/groups/subgroups.h"
#include "model/number_text.h"
#include "model/sites/group_orbit.h"

namespace model {
namespace {

// Coefficients along the subspace's basis are tried from -kReach to kReach.
constexpr int kReach = 4;
// A coordinate a user types: "-12", "100".
constexpr std::size_t kLongestCoordinate = 4;
// Two images closer than this share of the point's length would look like one.
constexpr double kClearShare = 0.2;
// Beyond this many times its length no point of four characters a coordinate reaches v.
constexpr double kLargestFactor = 1000;

using Coefficients = std::array<int, kDimensions>;

Vec3 pointOf(const FixedSubspace& subspace, const Coefficients& c, int factor) {
    Vec3 p{};
    for (std::size_t k = 0; k < subspace.basis.size(); ++k) {
        for (int i = 0; i < kDimensions; ++i) {
            p[i] += static_cast<double>(factor * c[k] * subspace.basis[k][i]);
        }
    }
    return p;
}

bool shortEnough(const Vec3& p) {
    return std::all_of(p.begin(), p.end(),
                       [](double c) { return numberText(c).size() <= kLongestCoordinate; });
}

double cartesianLength(const Family& family, const Vec3& p) {
    return std::sqrt(family.dot(p, p));
}

// Every two different images at least kClearShare of the point's length apart.
bool imagesClearlyApart(const PointGroup& group, const Vec3& p) {
    const Family& family = *group.family;
    std::vector<Vec3> images;
    for (const int w : group.members) {
        images.push_back(imageUnder(family, w, p));
    }
    const double least = kClearShare * cartesianLength(family, p);
    for (std::size_t a = 0; a < images.size(); ++a) {
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            if (samePoint(images[a], images[b])) {
                continue;
            }
            Vec3 d{};
            for (int i = 0; i < kDimensions; ++i) {
                d[i] = images[a][i] - images[b][i];
            }
            if (cartesianLength(family, d) < least) {
                return false;
            }
        }
    }
    return true;
}

double distance(const Family& family, const Vec3& a, const Vec3& b) {
    return cartesianLength(family, {a[0] - b[0], a[1] - b[1], a[2] - b[2]});
}

int negatives(const Vec3& p) {
    return static_cast<int>(std::count_if(p.begin(), p.end(), [](double c) { return c < 0; }));
}

}  // namespace

bool liesOnPosition(const PointGroup& group, const SpecialPosition& position, const Vec3& v) {
    const OperationMask site = stabiliserMask(*group.family, group.mask, v);
    return std::any_of(group.members.begin(), group.members.end(), [&](int x) {
        return conjugated(*group.family, position.siteGroup, x) == site;
    });
}

Vec3 pointOnPosition(const PointGroup& group, const SpecialPosition& position, const Vec3& v) {
    requireFinite(v);
    const Family& family = *group.family;
    const FixedSubspace& subspace = position.subspace;
    const std::size_t free = subspace.basis.size();
    const double wanted = cartesianLength(family, v);
    // Nearest v, then with the fewest minus signs, then with the smallest coefficients.
    using Score = std::tuple<double, int, int>;
    std::optional<Score> best;
    Vec3 chosen{};
    const auto consider = [&](const Vec3& p, int size) {
        // The origin of a line or a plane is a point of a smaller position.
        const bool origin = p == Vec3{};
        if ((free > 0 && origin) || !shortEnough(p) ||
            stabiliserMask(family, group.mask, p) != position.siteGroup ||
            !imagesClearlyApart(group, p)) {
            return;
        }
        if (const Score score{distance(family, p, v), negatives(p), size}; !best || score < *best) {
            best = score;
            chosen = p;
        }
    };
    // A vector already on the position, as short as a user types, stays where it is.
    consider(v, 0);
    Coefficients c{};
    const auto reach = [free](std::size_t k) { return free > k ? kReach : 0; };
    for (c[0] = -reach(0); c[0] <= reach(0); ++c[0]) {
        for (c[1] = -reach(1); c[1] <= reach(1); ++c[1]) {
            for (c[2] = -reach(2); c[2] <= reach(2); ++c[2]) {
                const Vec3 unit = pointOf(subspace, c, 1);
                const double length = cartesianLength(family, unit);
                if (free > 0 && length == 0) {
                    continue;
                }
                const int size = std::abs(c[0]) + std::abs(c[1]) + std::abs(c[2]);
                consider(unit, size);
                // The same direction at about v's length, where v is longer.
                if (length > 0 && wanted > length && wanted < kLargestFactor * length) {
                    const int factor = static_cast<int>(std::lround(wanted / length));
                    consider(pointOf(subspace, c, factor), size);
                }
            }
        }
    }
    if (!best) {
        throw std::logic_error("no short point lies on the position " + position.coordinates);
    }
    return chosen;
}

}  // namespace model

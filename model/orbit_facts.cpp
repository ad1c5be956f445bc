#include "model/orbit_facts.h"

#include <stdexcept>

#include "model/operation_table.h"
#include "model/orbit.h"
#include "model/site_symmetry.h"
#include "model/symmetry_element.h"

namespace model {
namespace {

using Images = std::array<Vec3, kPointCount>;

Images imagesOf(const SceneState& state) {
    Images images{};
    for (int p = 0; p < kPointCount; ++p) {
        images[p] = applyMatrix(state.OpMatrix[p], state.InVec);
    }
    return images;
}

// Plain == on the coordinates, so that -0 and 0 are the same point.
bool samePoint(const Vec3& a, const Vec3& b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

}  // namespace

OrbitFacts orbitFacts(const SceneState& state) {
    const Images images = imagesOf(state);
    OrbitFacts facts;
    std::vector<SymmetryElement> stabiliser;
    for (int p = 0; p < kPointCount; ++p) {
        int first = 0;
        while (first < p && !samePoint(images[first], images[p])) {
            ++first;
        }
        facts.firstWithSameImage[p] = first;
        if (p >= kFirstPoleEntry) {
            continue;
        }
        if (first == p) {
            ++facts.distinctImages;
        }
        if (samePoint(images[p], state.InVec)) {
            facts.stabiliser.push_back(p);
            stabiliser.push_back(describeOperation(state.OpMatrix[p]));
        }
    }
    facts.siteSymmetry = siteSymmetry(stabiliser);
    return facts;
}

std::vector<int> entriesWithSameImage(const SceneState& state, int entry) {
    if (entry < 0 || entry >= kPointCount) {
        throw std::out_of_range("an entry is 0..53");
    }
    const Images images = imagesOf(state);
    const int end = entry < kFirstPoleEntry ? kFirstPoleEntry : kPointCount;
    std::vector<int> same;
    for (int p = 0; p < end; ++p) {
        if (p != entry && samePoint(images[p], images[entry])) {
            same.push_back(p);
        }
    }
    return same;
}

}  // namespace model

#include "model/site_symmetry.h"

#include <algorithm>
#include <stdexcept>

namespace model {
namespace {

struct SiteRow {
    std::size_t stabiliserSize;
    const char* symbol;
};

// Every stabiliser of a point in m-3m but the two of one mirror is known by its size alone.
constexpr std::array<SiteRow, 5> kSitesBySize{{
    {48, "m-3m"},  // the origin
    {8, "4m.m"},   // on an axis, (x,0,0)
    {6, ".3m"},    // on a body diagonal, (x,x,x)
    {4, "m.m2"},   // on a face diagonal, (x,x,0)
    {1, "1"},      // anywhere else
}};

constexpr std::size_t kOneMirror = 2;
constexpr char kAxisMirror[] = "m..";          // normal along an axis, (x,y,0)
constexpr char kFaceDiagonalMirror[] = "..m";  // normal along a face diagonal, (x,x,z)

std::string oneMirrorSite(const std::vector<SymmetryElement>& stabiliser) {
    const auto mirror = std::find_if(stabiliser.begin(), stabiliser.end(),
                                     [](const SymmetryElement& e) { return e.type == "m"; });
    if (mirror == stabiliser.end()) {
        throw std::invalid_argument("a stabiliser of two elements holds a mirror");
    }
    const auto nonZero =
        std::count_if(mirror->axis.begin(), mirror->axis.end(), [](int c) { return c != 0; });
    return nonZero == 1 ? kAxisMirror : kFaceDiagonalMirror;
}

}  // namespace

std::string siteSymmetry(const std::vector<SymmetryElement>& stabiliser) {
    if (stabiliser.size() == kOneMirror) {
        return oneMirrorSite(stabiliser);
    }
    const auto row = std::find_if(kSitesBySize.begin(), kSitesBySize.end(), [&](const SiteRow& s) {
        return s.stabiliserSize == stabiliser.size();
    });
    if (row == kSitesBySize.end()) {
        throw std::invalid_argument("no point of the cube has a stabiliser of this size");
    }
    return row->symbol;
}

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/reports/orbit_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/behind_the_eye.h"
#include "model/colour.h"
#include "model/entry_description.h"
#include "model/family/family.h"
#include "model/groups/point_group_catalogue.h"
#include "model/number_text.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "model/sites/group_orbit.h"

namespace model {
namespace {

constexpr char kHeader[] = "entry\tmatrix\tsymbol\tseitz\tx\ty\tz\tcolour\tsame_as\n";

// The unturned picture leaves out the points at or behind the eye; a comment line counts
// them, when any, among the rows it draws: the operations', and the poles' when shown.
std::string behindTheEyeComment(const SceneState& scene, const std::vector<int>& rows,
                                bool polesDrawn) {
    std::vector<Vec3> points;
    for (const int entry : rows) {
        if (polesDrawn || isOperationEntry(scene, entry)) {
            points.push_back(scene.OperationFamily->cartesian(entryImage(scene, entry)));
        }
    }
    const std::string line = behindTheEyeLine(behindTheEyeCount(points));
    return line.empty() ? line : "# " + line + "\n";
}

std::string colourText(const Rgb& rgb) {
    std::array<char, sizeof "#rrggbb"> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", roundHalfEven(rgb[0]),
                  roundHalfEven(rgb[1]), roundHalfEven(rgb[2]));
    return text.data();
}

std::string summary(const Vec3& v, const std::string& under, int distinct, const std::string& site,
                    const std::string& behind) {
    return "# orbit of (" + numberText(v[0]) + ", " + numberText(v[1]) + ", " + numberText(v[2]) +
           ")" + under + ": " + std::to_string(distinct) +
           (distinct == 1 ? " distinct point" : " distinct points") + ", site symmetry " + site +
           "\n" + behind + kHeader;
}

std::string row(const SceneState& scene, int entry, int sameAs) {
    const EntryDescription described = describeEntry(scene, entry);
    const Vec3 image = entryImage(scene, entry);
    std::string text = std::to_string(entry) + "\t" + described.triplet + "\t" + described.symbol +
                       "\t" + described.seitz;
    for (const double coordinate : image) {
        text += "\t" + numberText(coordinate);
    }
    return text + "\t" + colourText(scene.PointColor[entry]) + "\t" + std::to_string(sameAs) + "\n";
}

// The group's entries and the six poles, one row each, under the summary that says `under`.
std::string table(const SceneState& scene, const PointGroup& group, const std::string& under,
                  bool polesDrawn) {
    if (scene.OperationFamily != group.family) {
        throw std::invalid_argument("the table holds another family's operations than " +
                                    group.name + "'s");
    }
    const GroupOrbit orbit = groupOrbit(group, scene.InVec);
    std::vector<int> rows = group.members;
    for (int pole = firstPoleEntry(scene); pole < entryCount(scene); ++pole) {
        rows.push_back(pole);
    }
    std::string text = summary(scene.InVec, under, orbit.distinctImages, orbit.siteSymmetry,
                               behindTheEyeComment(scene, rows, polesDrawn));
    for (const int entry : rows) {
        const Vec3 image = entryImage(scene, entry);
        const auto first = std::find_if(rows.begin(), rows.end(), [&](int other) {
            return samePoint(entryImage(scene, other), image);
        });
        text += row(scene, entry, *first);
    }
    return text;
}

}  // namespace

std::string orbitTable(const SceneState& scene, bool polesDrawn) {
    return table(scene, holohedry(*scene.OperationFamily), "", polesDrawn);
}

std::string orbitTable(const SceneState& scene, const PointGroup& group, bool polesDrawn) {
    const std::string axes =
        group.family->cartesianAxes() ? "" : " (" + group.family->name() + " axes)";
    return table(scene, group, " under " + group.name + axes, polesDrawn);
}

}  // namespace model

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/point_readout.h"

#include <cstddef>
#include <vector>

#include "model/behind_the_eye.h"
#include "model/entry_description.h"
#include "model/family/colour_rule.h"
#include "model/number_text.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "model/same_image.h"
#include "model/words.h"
#include "view/behind_the_eye.h"

namespace view {
namespace {

constexpr char kSeparator[] = " · ";
// The other operations on a point run to a few a line, so that a long list keeps the tip narrow;
// the lines after the first are indented under it.
constexpr std::size_t kAlsoItemsPerLine = 3;
constexpr char kAlsoIndent[] = "    ";

std::string imageLine(const model::SceneState& state, int entry) {
    const model::Vec3 image = model::entryImage(state, entry);
    return model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "image %1")),
                      "(" + model::numberText(image[0]) + ", " + model::numberText(image[1]) +
                          ", " + model::numberText(image[2]) + ")");
}

// "7: -3+ -x,x,-x; 0,0,0 · 9: 2 0,y,y", never an item split between lines.
std::string alsoList(const model::SceneState& state, const std::vector<int>& others) {
    std::string list;
    for (std::size_t k = 0; k < others.size(); ++k) {
        if (k > 0) {
            list += k % kAlsoItemsPerLine == 0 ? std::string("\n") + kAlsoIndent : kSeparator;
        }
        list += std::to_string(others[k]) + ": " + model::describeEntry(state, others[k]).symbol;
    }
    return list;
}

std::string firstLine(const model::SceneState& state, int entry,
                      const model::EntryDescription& described, bool pole) {
    std::string line =
        model::arg(model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "Entry %1: %2")),
                              std::to_string(entry)),
                   pole ? described.words : described.symbol);
    // What the colour of the point stands for, which a pole's white does not.
    if (!pole) {
        line += kSeparator + model::colourWords(*state.OperationFamily, entry);
    }
    return line;
}

std::string orbitLine(const OrbitUnderGroup& under) {
    const int distinct = under.orbit.distinctImages;
    const std::string points =
        distinct == 1
            ? model::translated(QT_TRANSLATE_NOOP("Words", "1 distinct point"))
            : model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "%1 distinct points")),
                         std::to_string(distinct));
    return model::arg(model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "under %1: %2")),
                                 under.groupName),
                      points) +
           kSeparator +
           model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "site symmetry %1")),
                      under.orbit.siteSymmetry);
}

}  // namespace

OrbitUnderGroup orbitUnder(const model::SceneState& state, const model::PointGroup& group) {
    return {groupTitle(group), group.members, model::groupOrbit(group, state.InVec)};
}

std::string groupTitle(const model::PointGroup& group) {
    const std::string pattern =
        group.family->cartesianAxes()
            ? model::translated(QT_TRANSLATE_NOOP("Words", "%1 (%2)"))
            : model::translated(QT_TRANSLATE_NOOP("Words", "%1 (%2, hexagonal axes)"));
    return model::arg(model::arg(pattern, group.name), group.type.schoenflies);
}

std::string pointReadout(const model::SceneState& state, const OrbitUnderGroup& under, int entry,
                         bool polesShown) {
    const model::EntryDescription described = model::describeEntry(state, entry);
    const bool pole = !model::isOperationEntry(state, entry);
    std::string text = firstLine(state, entry, described, pole) + "\n";
    if (pole) {
        text += polesShown
                    ? model::translated(QT_TRANSLATE_NOOP("Words", "shown"))
                    : model::translated(QT_TRANSLATE_NOOP("Words", "hidden: DispPolePoint is off"));
    } else {
        text += described.words;
    }
    text +=
        "\n" +
        model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "matrix %1")), described.triplet) +
        kSeparator + imageLine(state, entry) + "\n";
    if (const std::vector<int> others = model::entriesWithSameImage(state, entry, under.entries);
        !others.empty()) {
        text += model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "also: %1")),
                           alsoList(state, others)) +
                "\n";
    }
    text += orbitLine(under);
    if (const std::string behind = model::behindTheEyeLine(
            pointsBehindTheEye(state, groupMembers(state, under.entries), polesShown));
        !behind.empty()) {
        text += "\n" + behind;
    }
    return text;
}

}  // namespace view

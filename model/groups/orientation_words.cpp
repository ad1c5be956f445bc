// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/orientation_words.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/groups/axis_content.h"
#include "model/groups/symmetry_frame.h"
#include "model/words.h"

namespace model {
namespace {

constexpr char kPhraseSeparator[] = "; ";

// What an axis is called by, from the highest rotation about it down.
enum class AxisKind { SixFold, BarSix, FourFold, BarFour, ThreeFold, BarThree, TwoFold, None };

constexpr std::array<AxisKind, 7> kAxisKinds{
    AxisKind::SixFold,   AxisKind::BarSix,   AxisKind::FourFold, AxisKind::BarFour,
    AxisKind::ThreeFold, AxisKind::BarThree, AxisKind::TwoFold};

constexpr int kSixFoldOrder = 6;
constexpr int kFourFoldOrder = 4;
constexpr int kThreeFoldOrder = 3;
constexpr int kTwoFoldOrder = 2;

AxisKind kindOf(const AxisContent& a) {
    if (a.properOrder == kSixFoldOrder) {
        return AxisKind::SixFold;
    }
    if (a.barSix) {
        return AxisKind::BarSix;
    }
    if (a.properOrder == kFourFoldOrder) {
        return AxisKind::FourFold;
    }
    if (a.barFour) {
        return AxisKind::BarFour;
    }
    if (a.barThree) {
        return AxisKind::BarThree;
    }
    if (a.properOrder == kThreeFoldOrder) {
        return AxisKind::ThreeFold;
    }
    return a.properOrder == kTwoFoldOrder ? AxisKind::TwoFold : AxisKind::None;
}

bool listed(const std::vector<ExactVec>& directions, const ExactVec& d) {
    return std::find(directions.begin(), directions.end(), d) != directions.end();
}

// "[100]", "[100] and [010]", "[100], [010] and [1-10]"; a whole set of the holohedry's
// directions by its name, "<111>".
std::string directionList(const Family& family, const std::vector<ExactVec>& directions) {
    const SymmetryFrame& frame = holohedryFrame(family);
    std::vector<std::string> items;
    for (std::size_t s = 0; s < frame.sets.size(); ++s) {
        const std::vector<ExactVec>& set = frame.sets[s];
        if (set.size() > 1 && std::all_of(set.begin(), set.end(), [&](const ExactVec& d) {
                return listed(directions, directionAlong(family, d));
            })) {
            items.push_back(frame.names[s]);
            continue;
        }
        for (const ExactVec& d : set) {
            if (const ExactVec tables = directionAlong(family, d); listed(directions, tables)) {
                items.push_back(directionText(tables));
            }
        }
    }
    return listInWords(items);
}

bool single(const std::vector<ExactVec>& directions) {
    return directions.size() == 1;
}

int foldOf(AxisKind kind) {
    switch (kind) {
        case AxisKind::SixFold:
            return kSixFoldOrder;
        case AxisKind::FourFold:
            return kFourFoldOrder;
        case AxisKind::ThreeFold:
            return kThreeFoldOrder;
        default:
            return kTwoFoldOrder;
    }
}

const char* barSymbolOf(AxisKind kind) {
    switch (kind) {
        case AxisKind::BarSix:
            return "-6";
        case AxisKind::BarFour:
            return "-4";
        default:
            return "-3";
    }
}

std::string axisPhrase(const Family& family, AxisKind kind,
                       const std::vector<ExactVec>& directions) {
    const std::string list = directionList(family, directions);
    switch (kind) {
        case AxisKind::SixFold:
        case AxisKind::FourFold:
        case AxisKind::ThreeFold:
        case AxisKind::TwoFold: {
            const std::string pattern =
                single(directions)
                    ? translated(QT_TRANSLATE_NOOP("Words", "%1-fold axis along %2"))
                    : translated(QT_TRANSLATE_NOOP("Words", "%1-fold axes along %2"));
            return arg(arg(pattern, std::to_string(foldOf(kind))), list);
        }
        case AxisKind::BarSix:
        case AxisKind::BarFour:
        case AxisKind::BarThree: {
            const std::string pattern =
                single(directions) ? translated(QT_TRANSLATE_NOOP("Words", "%1 axis along %2"))
                                   : translated(QT_TRANSLATE_NOOP("Words", "%1 axes along %2"));
            return arg(arg(pattern, barSymbolOf(kind)), list);
        }
        case AxisKind::None:
            break;
    }
    return {};
}

}  // namespace

std::string orientationWords(const PointGroup& group) {
    const Family& family = *group.family;
    const std::span<const ExactVec> directions = family.directions();
    std::vector<const OperationFacts*> elements;
    for (int k = 0; k < group.order(); ++k) {
        elements.push_back(&group.facts(k));
    }
    std::vector<AxisContent> along;
    for (const ExactVec& d : directions) {
        along.push_back(contentAlong(d, elements));
    }
    std::vector<std::string> phrases;
    for (const AxisKind kind : kAxisKinds) {
        std::vector<ExactVec> axes;
        for (std::size_t i = 0; i < directions.size(); ++i) {
            if (kindOf(along[i]) == kind) {
                axes.push_back(directions[i]);
            }
        }
        if (!axes.empty()) {
            phrases.push_back(axisPhrase(family, kind, axes));
        }
    }
    std::vector<ExactVec> normals;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        if (along[i].mirror) {
            normals.push_back(directions[i]);
        }
    }
    if (!normals.empty()) {
        const std::string pattern =
            single(normals) ? translated(QT_TRANSLATE_NOOP("Words", "mirror normal to %1"))
                            : translated(QT_TRANSLATE_NOOP("Words", "mirrors normal to %1"));
        phrases.push_back(arg(pattern, directionList(family, normals)));
    }
    const bool inversion = std::any_of(elements.begin(), elements.end(),
                                       [](const OperationFacts* e) { return e->type == "-1"; });
    if (inversion) {
        phrases.push_back(translated(QT_TRANSLATE_NOOP("Words", "centre of inversion")));
    }
    if (phrases.empty()) {
        return translated(QT_TRANSLATE_NOOP("Words", "the identity alone"));
    }
    std::string text = phrases.front();
    for (std::size_t i = 1; i < phrases.size(); ++i) {
        text += kPhraseSeparator + phrases[i];
    }
    return text;
}

}  // namespace model

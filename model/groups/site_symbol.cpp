// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/site_symbol.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/groups/axis_content.h"

namespace model {
namespace {

constexpr char kNothing[] = ".";
constexpr char kOverMirror[] = "/m";
constexpr char kMirror[] = "m";
constexpr int kFourFoldOrder = 4;
constexpr int kSixFoldOrder = 6;
// A mirror's rotation part is a half turn.
constexpr int kMirrorOrder = 2;

// How the Tables order the characters of a set of directions that the site group splits: from
// the highest rotation down, and at a tie the mirror first in the cubic sets ("mm2..", "m.m2")
// but the 2-fold first in the tetragonal ones ("m2m.", "m.2m"). The tetragonal and hexagonal
// primaries keep their "4/m" and "6/m" ("4/mmm", "6/mmm"), where every other X/m with more
// beside it reads "m" ("m-3m", "mmm", "-3m").
struct WritingRule {
    FrameKind kind;
    bool mirrorFirst;
    int keptPrimaryFold;  // the primary X/m kept for this X; 0 for none
};

constexpr std::array<WritingRule, 3> kWritingRules{{
    {FrameKind::Cubic, true, 0},
    {FrameKind::Tetragonal, false, kFourFoldOrder},
    {FrameKind::Hexagonal, false, kSixFoldOrder},
}};

constexpr WritingRule kPlainRule{FrameKind::Triclinic, false, 0};

const WritingRule& ruleFor(FrameKind kind) {
    const auto rule = std::find_if(kWritingRules.begin(), kWritingRules.end(),
                                   [&](const WritingRule& r) { return r.kind == kind; });
    return rule == kWritingRules.end() ? kPlainRule : *rule;
}

// What the site group holds along one direction, written in full ("4/m", "-4", "2", "m").
struct Character {
    std::string text;
    int rotationOrder;  // of the rotation part of its highest element
    bool improper;      // named by a mirror or a rotoinversion
};

// The largest cyclic group along the direction names it: 6 with a mirror normal is 6/m (which
// holds -6 and -3), 3 with a mirror normal is -6, 4 with one is 4/m (which holds -4).
std::optional<Character> characterAlong(const ExactVec& d,
                                        const std::vector<const OperationFacts*>& elements) {
    const AxisContent c = contentAlong(d, elements);
    const Character rotation{std::to_string(c.properOrder) + (c.mirror ? kOverMirror : ""),
                             c.properOrder, false};
    if (c.properOrder == kSixFoldOrder) {
        return rotation;
    }
    if (c.barSix) {
        return Character{"-6", kSixFoldOrder, true};
    }
    if (c.barThree) {
        return Character{"-3", c.properOrder, true};
    }
    if (c.properOrder == kFourFoldOrder) {
        return rotation;
    }
    if (c.barFour) {
        return Character{"-4", kFourFoldOrder, true};
    }
    if (c.properOrder > 1) {
        return rotation;
    }
    if (c.mirror) {
        return Character{kMirror, kMirrorOrder, true};
    }
    return std::nullopt;
}

int indexOnLine(const std::vector<ExactVec>& set, const ExactVec& u) {
    const auto found =
        std::find_if(set.begin(), set.end(), [&](const ExactVec& d) { return sameLine(d, u); });
    if (found == set.end()) {
        throw std::invalid_argument("the site group moves a symmetry direction off its set");
    }
    return static_cast<int>(found - set.begin());
}

// The characters of one set: one per orbit of its directions that carries an element.
std::vector<Character> charactersOf(const std::vector<ExactVec>& set, const Family& family,
                                    const std::vector<int>& siteGroup,
                                    const std::vector<const OperationFacts*>& elements,
                                    const WritingRule& rule) {
    std::vector<bool> seen(set.size(), false);
    std::vector<Character> characters;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (seen[i]) {
            continue;
        }
        for (const int g : siteGroup) {
            seen[indexOnLine(set, product(family.operation(g), set[i]))] = true;
        }
        if (std::optional<Character> c = characterAlong(set[i], elements)) {
            characters.push_back(std::move(*c));
        }
    }
    std::stable_sort(characters.begin(), characters.end(),
                     [&](const Character& a, const Character& b) {
                         if (a.rotationOrder != b.rotationOrder) {
                             return a.rotationOrder > b.rotationOrder;
                         }
                         return a.improper != b.improper && a.improper == rule.mirrorFirst;
                     });
    return characters;
}

// An X/m reads "m" where more stands beside it, but for the kept primary "4/m".
std::string shortForm(const Character& c, bool primary, bool alone, const WritingRule& rule) {
    if (c.text.find(kOverMirror) == std::string::npos || alone) {
        return c.text;
    }
    const bool kept = primary && rule.keptPrimaryFold != 0 &&
                      c.text == std::to_string(rule.keptPrimaryFold) + kOverMirror;
    return kept ? c.text : kMirror;
}

}  // namespace

std::string orientedSymbol(const SymmetryFrame& frame, const Family& family,
                           OperationMask siteGroup) {
    const std::vector<int> members = operationIndices(siteGroup);
    std::vector<const OperationFacts*> elements = factsOf(family, siteGroup);
    std::erase_if(elements, [](const OperationFacts* e) { return isZero(e->axis); });
    // Only the identity, or the inversion beside it: no direction to write.
    if (elements.empty()) {
        return members.size() > 1 ? "-1" : "1";
    }
    const WritingRule& rule = ruleFor(frame.kind);
    std::vector<std::vector<Character>> bySet;
    std::size_t count = 0;
    for (const std::vector<ExactVec>& set : frame.sets) {
        bySet.push_back(charactersOf(set, family, members, elements, rule));
        count += bySet.back().size();
    }
    if (count == 0) {
        throw std::invalid_argument("a site group whose elements lie off its group's frame");
    }
    std::string symbol;
    for (std::size_t k = 0; k < bySet.size(); ++k) {
        if (bySet[k].empty()) {
            symbol += kNothing;
        }
        for (const Character& c : bySet[k]) {
            symbol += shortForm(c, k == 0, count == 1, rule);
        }
    }
    return symbol;
}

}  // namespace model

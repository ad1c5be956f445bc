// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/stereogram/stereogram_description.h"

#include <array>
#include <vector>

#include "model/family/element_symbols.h"
#include "model/words.h"

namespace view::stereogram {
namespace {

struct KindWords {
    SymbolKind kind;
    const char* words;
};

constexpr std::array<KindWords, 10> kAxisWords{{
    {SymbolKind::TwoFold, QT_TRANSLATE_NOOP("Words", "2-fold")},
    {SymbolKind::TwoOverM, QT_TRANSLATE_NOOP("Words", "2-fold with a mirror normal to it")},
    {SymbolKind::ThreeFold, QT_TRANSLATE_NOOP("Words", "3-fold")},
    {SymbolKind::ThreeBar, QT_TRANSLATE_NOOP("Words", "3-fold rotoinversion")},
    {SymbolKind::FourFold, QT_TRANSLATE_NOOP("Words", "4-fold")},
    {SymbolKind::FourOverM, QT_TRANSLATE_NOOP("Words", "4-fold with a mirror normal to it")},
    {SymbolKind::FourBar, QT_TRANSLATE_NOOP("Words", "4-fold rotoinversion")},
    {SymbolKind::SixFold, QT_TRANSLATE_NOOP("Words", "6-fold")},
    {SymbolKind::SixOverM, QT_TRANSLATE_NOOP("Words", "6-fold with a mirror normal to it")},
    {SymbolKind::SixBar, QT_TRANSLATE_NOOP("Words", "6-fold rotoinversion")},
}};

std::string axisWords(SymbolKind kind) {
    for (const KindWords& row : kAxisWords) {
        if (row.kind == kind) {
            return model::translated(row.words);
        }
    }
    return {};
}

std::string placeWords(SymbolPlace place) {
    switch (place) {
        case SymbolPlace::Centre:
            return model::translated(QT_TRANSLATE_NOOP("Words", "%1 at the centre along %2"));
        case SymbolPlace::Primitive:
            return model::translated(QT_TRANSLATE_NOOP("Words", "%1 on the primitive along %2"));
        case SymbolPlace::Inside:
            return model::translated(
                QT_TRANSLATE_NOOP("Words", "%1 inside the primitive along %2"));
    }
    return {};
}

std::string count(int n, const char* one, const char* many) {
    return n == 1 ? model::translated(one) : model::arg(model::translated(many), std::to_string(n));
}

std::string pointsPart(std::span<const Mark> marks) {
    int above = 0;
    int below = 0;
    int onPrimitive = 0;
    for (const Mark& mark : marks) {
        if (mark.dot) {
            ++(mark.onPrimitive ? onPrimitive : above);
        }
        if (mark.circle) {
            ++below;
        }
    }
    const int points = above + below + onPrimitive;
    if (points == 0) {
        return model::translated(
            QT_TRANSLATE_NOOP("Words", "the vector is zero, and every image is the centre"));
    }
    std::vector<std::string> parts;
    if (above > 0) {
        parts.push_back(model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "%1 above")),
                                   std::to_string(above)));
    }
    if (below > 0) {
        parts.push_back(model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "%1 below")),
                                   std::to_string(below)));
    }
    if (onPrimitive > 0) {
        parts.push_back(
            model::arg(model::translated(QT_TRANSLATE_NOOP("Words", "%1 on the primitive")),
                       std::to_string(onPrimitive)));
    }
    return count(points, QT_TRANSLATE_NOOP("Words", "1 point"),
                 QT_TRANSLATE_NOOP("Words", "%1 points")) +
           ", " + model::listInWords(parts);
}

std::string mirrorsPart(const StereogramElements& elements) {
    const int mirrors = static_cast<int>(elements.mirrors.size());
    if (mirrors == 0) {
        return model::translated(QT_TRANSLATE_NOOP("Words", "no mirrors"));
    }
    std::string text = count(mirrors, QT_TRANSLATE_NOOP("Words", "1 mirror"),
                             QT_TRANSLATE_NOOP("Words", "%1 mirrors"));
    if (elements.heavyPrimitive) {
        text += mirrors == 1
                    ? model::translated(QT_TRANSLATE_NOOP("Words", ", the primitive"))
                    : model::translated(QT_TRANSLATE_NOOP("Words", ", the primitive among them"));
    }
    return text;
}

// One part for each run of axes of one kind at one place, as the elements are ordered.
std::vector<std::string> axisParts(const StereogramElements& elements) {
    std::vector<std::string> parts;
    for (std::size_t first = 0; first < elements.axes.size();) {
        const AxisSymbol& symbol = elements.axes[first].symbols.front();
        std::vector<std::string> directions;
        std::size_t next = first;
        for (; next < elements.axes.size(); ++next) {
            const AxisSymbol& s = elements.axes[next].symbols.front();
            if (s.kind != symbol.kind || s.place != symbol.place) {
                break;
            }
            directions.push_back(model::directionWords(elements.axes[next].direction));
        }
        parts.push_back(model::arg(model::arg(placeWords(symbol.place), axisWords(symbol.kind)),
                                   model::listInWords(directions)));
        first = next;
    }
    return parts;
}

}  // namespace

std::string describeStereogram(std::string_view groupName, const StereogramElements& elements,
                               std::span<const Mark> marks) {
    std::string text =
        std::string(groupName) + ": " + pointsPart(marks) + "; " + mirrorsPart(elements);
    for (const std::string& part : axisParts(elements)) {
        text += "; " + part;
    }
    if (elements.centre) {
        text += "; " + model::translated(QT_TRANSLATE_NOOP("Words", "a centre of inversion"));
    }
    return text;
}

}  // namespace view::stereogram

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/stereogram/stereogram_elements.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <numbers>

#include "model/groups/axis_content.h"

namespace view::stereogram {
namespace {

// A reflection is the improper operation whose proper part is a half turn.
constexpr int kHalfTurnOrder = 2;
// A corner of a triangle or a hexagon, and the line through the corners of a lens, lie on
// lines of symmetry of the shape at these steps.
constexpr double kHalfTurn = std::numbers::pi;

// The operations about one axis as the group lists them.
struct AxisOperations {
    model::ExactVec direction{};
    std::vector<int> operations;
};

// Coordinate axes first, then face and body diagonals; among equals the larger coordinates first.
auto directionKey(const model::ExactVec& u) {
    const auto nonZero = std::count_if(u.begin(), u.end(), [](int c) { return c != 0; });
    return std::make_tuple(nonZero, -u[0], -u[1], -u[2]);
}

SymbolPlace placeOf(const model::ExactVec& u) {
    if (u[0] == 0 && u[1] == 0) {
        return SymbolPlace::Centre;
    }
    return u[2] == 0 ? SymbolPlace::Primitive : SymbolPlace::Inside;
}

AxisSymbol symbolAt(const model::Family& family, SymbolKind kind, SymbolPlace place,
                    const model::ExactVec& u) {
    const PagePoint at = project(family.cartesian(u))->at;
    const SymbolLook look = lookOf(kind);
    return {kind, look, place, at, symbolAngle(look.shape, at)};
}

std::vector<AxisSymbol> symbolsOf(const model::Family& family, SymbolKind kind,
                                  const model::ExactVec& u) {
    const SymbolPlace place = placeOf(u);
    if (place == SymbolPlace::Primitive) {
        return {symbolAt(family, kind, place, u), symbolAt(family, kind, place, model::negated(u))};
    }
    return {symbolAt(family, kind, place, u[2] > 0 ? u : model::negated(u))};
}

AxisElement axisElementOf(const model::Family& family, const AxisOperations& about,
                          std::span<const model::OperationFacts* const> group) {
    const std::optional<SymbolKind> kind =
        axisSymbolKind(model::contentAlong(about.direction, group));
    if (!kind) {
        throw std::logic_error("an axis without a rotation or rotoinversion");
    }
    return {about.direction, symbolsOf(family, *kind, about.direction), about.operations};
}

// A triangle or a hexagon at the centre is turned so that it shares its lines of symmetry with
// the elements through it: the traces of the vertical mirrors where there are any, as in 3m1
// and -3m1, else the horizontal axes, as in 321.
void alignCentreSymbol(StereogramElements& elements) {
    std::optional<double> line;
    for (const MirrorElement& mirror : elements.mirrors) {
        if (!line && mirror.trace.shape == TraceShape::Diameter) {
            line = pageAngle(mirror.trace.from);
        }
    }
    for (const AxisElement& axis : elements.axes) {
        if (!line && axis.symbols.front().place == SymbolPlace::Primitive) {
            line = pageAngle(axis.symbols.front().at);
        }
    }
    if (!line) {
        return;
    }
    for (AxisElement& axis : elements.axes) {
        for (AxisSymbol& symbol : axis.symbols) {
            const bool turnable = symbol.look.shape == SymbolShape::Triangle ||
                                  symbol.look.shape == SymbolShape::Hexagon;
            if (symbol.place == SymbolPlace::Centre && turnable) {
                symbol.angle = std::remainder(*line, kHalfTurn);
            }
        }
    }
}

void sortMirrors(std::vector<MirrorElement>& mirrors) {
    std::sort(mirrors.begin(), mirrors.end(), [](const MirrorElement& a, const MirrorElement& b) {
        return std::make_tuple(a.trace.shape, directionKey(a.normal)) <
               std::make_tuple(b.trace.shape, directionKey(b.normal));
    });
}

void sortAxes(std::vector<AxisElement>& axes) {
    auto key = [](const AxisElement& a) {
        const AxisSymbol& s = a.symbols.front();
        return std::make_tuple(s.place, -foldOf(s.kind), directionKey(a.direction));
    };
    std::sort(axes.begin(), axes.end(),
              [&](const AxisElement& a, const AxisElement& b) { return key(a) < key(b); });
}

void mapOperations(StereogramElements& elements) {
    auto mark = [&](const std::vector<int>& operations, ElementKind kind, int index) {
        for (const int op : operations) {
            elements.elementOf[op] = {kind, index};
        }
    };
    for (std::size_t i = 0; i < elements.mirrors.size(); ++i) {
        mark(elements.mirrors[i].operations, ElementKind::Mirror, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < elements.axes.size(); ++i) {
        mark(elements.axes[i].operations, ElementKind::Axis, static_cast<int>(i));
    }
    if (elements.centre) {
        mark(elements.centre->operations, ElementKind::Centre, 0);
    }
}

// The group's operations sorted by their element: mirrors, axes, and the inversion.
struct SortedOperations {
    std::vector<MirrorElement> mirrors;
    std::vector<AxisOperations> axes;
    std::vector<int> inversions;
};

SortedOperations sortedOperations(const model::Family& family,
                                  std::span<const model::OperationFacts* const> group) {
    SortedOperations sorted;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int op = static_cast<int>(i);
        const model::OperationFacts& e = *group[i];
        if (e.rotationOrder == 1) {
            if (e.determinant < 0) {
                sorted.inversions.push_back(op);
            }
            continue;
        }
        if (e.determinant < 0 && e.rotationOrder == kHalfTurnOrder) {
            sorted.mirrors.push_back({e.axis, mirrorTrace(family.cartesian(e.axis)), {op}});
            continue;
        }
        auto about = std::find_if(sorted.axes.begin(), sorted.axes.end(),
                                  [&](const AxisOperations& a) { return a.direction == e.axis; });
        if (about == sorted.axes.end()) {
            about = sorted.axes.insert(sorted.axes.end(), AxisOperations{e.axis, {}});
        }
        about->operations.push_back(op);
    }
    return sorted;
}

CentreElement centreElementOf(const std::vector<AxisElement>& axes, std::vector<int> inversions) {
    const bool shownAtCentre = std::any_of(axes.begin(), axes.end(), [](const AxisElement& a) {
        const AxisSymbol& s = a.symbols.front();
        return s.place == SymbolPlace::Centre && s.look.inset == SymbolInset::OpenCircle;
    });
    const SymbolKind kind = SymbolKind::InversionCentre;
    return {
        {kind, lookOf(kind), SymbolPlace::Centre, {}, 0}, !shownAtCentre, std::move(inversions)};
}

}  // namespace

StereogramElements stereogramElements(const model::PointGroup& group) {
    const model::Family& family = *group.family;
    // Each operation's facts as the family worked them out once.
    std::vector<const model::OperationFacts*> described;
    for (int k = 0; k < group.order(); ++k) {
        described.push_back(&group.facts(k));
    }
    SortedOperations sorted = sortedOperations(family, described);
    StereogramElements elements;
    elements.mirrors = std::move(sorted.mirrors);
    for (const AxisOperations& about : sorted.axes) {
        elements.axes.push_back(axisElementOf(family, about, described));
    }
    sortMirrors(elements.mirrors);
    sortAxes(elements.axes);
    if (family.kind() == model::AxesKind::Hexagonal) {
        alignCentreSymbol(elements);
    }
    if (!sorted.inversions.empty()) {
        elements.centre = centreElementOf(elements.axes, std::move(sorted.inversions));
    }
    elements.heavyPrimitive =
        std::any_of(elements.mirrors.begin(), elements.mirrors.end(),
                    [](const MirrorElement& m) { return m.trace.shape == TraceShape::Primitive; });
    elements.elementOf.resize(static_cast<std::size_t>(group.order()));
    mapOperations(elements);
    return elements;
}

}  // namespace view::stereogram

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/stereogram/axis_symbol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace view::stereogram {
namespace {

constexpr int kTwoFold = 2;
constexpr int kThreeFold = 3;
constexpr int kFourFold = 4;
constexpr int kSixFold = 6;

struct KindRow {
    SymbolKind kind;
    int fold;
    SymbolLook look;
};

constexpr std::array<KindRow, 11> kKinds{{
    {SymbolKind::TwoFold, kTwoFold, {SymbolShape::Lens, true, SymbolInset::None}},
    {SymbolKind::TwoOverM, kTwoFold, {SymbolShape::Lens, true, SymbolInset::OpenCircle}},
    {SymbolKind::ThreeFold, kThreeFold, {SymbolShape::Triangle, true, SymbolInset::None}},
    {SymbolKind::ThreeBar, kThreeFold, {SymbolShape::Triangle, true, SymbolInset::OpenCircle}},
    {SymbolKind::FourFold, kFourFold, {SymbolShape::Square, true, SymbolInset::None}},
    {SymbolKind::FourOverM, kFourFold, {SymbolShape::Square, true, SymbolInset::OpenCircle}},
    {SymbolKind::FourBar, kFourFold, {SymbolShape::Square, false, SymbolInset::Lens}},
    {SymbolKind::SixFold, kSixFold, {SymbolShape::Hexagon, true, SymbolInset::None}},
    {SymbolKind::SixOverM, kSixFold, {SymbolShape::Hexagon, true, SymbolInset::OpenCircle}},
    {SymbolKind::SixBar, kSixFold, {SymbolShape::Hexagon, false, SymbolInset::Triangle}},
    {SymbolKind::InversionCentre, 1, {SymbolShape::Circle, false, SymbolInset::None}},
}};

const KindRow& rowOf(SymbolKind kind) {
    const auto row = std::find_if(kKinds.begin(), kKinds.end(),
                                  [&](const KindRow& r) { return r.kind == kind; });
    if (row == kKinds.end()) {
        throw std::logic_error("a symbol kind without its row");
    }
    return *row;
}

}  // namespace

SymbolLook lookOf(SymbolKind kind) {
    return rowOf(kind).look;
}

int foldOf(SymbolKind kind) {
    return rowOf(kind).fold;
}

std::optional<SymbolKind> axisSymbolKind(const model::AxisContent& along) {
    if (along.properOrder == kSixFold) {
        return along.mirror ? SymbolKind::SixOverM : SymbolKind::SixFold;
    }
    if (along.barSix) {
        return SymbolKind::SixBar;
    }
    if (along.properOrder == kFourFold) {
        return along.mirror ? SymbolKind::FourOverM : SymbolKind::FourFold;
    }
    if (along.barFour) {
        return SymbolKind::FourBar;
    }
    if (along.barThree) {
        return SymbolKind::ThreeBar;
    }
    if (along.properOrder == kThreeFold) {
        return SymbolKind::ThreeFold;
    }
    if (along.properOrder == kTwoFold) {
        return along.mirror ? SymbolKind::TwoOverM : SymbolKind::TwoFold;
    }
    return std::nullopt;
}

double symbolAngle(SymbolShape shape, const PagePoint& at) {
    if (at.right == 0 && at.down == 0) {
        return 0;
    }
    const double radial = pageAngle(at);
    if (shape != SymbolShape::Triangle) {
        return radial;
    }
    return std::remainder(radial + std::numbers::pi, 2 * std::numbers::pi);
}

}  // namespace view::stereogram

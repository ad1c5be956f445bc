// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/inspection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/number_text.h"
#include "model/operation_table.h"
#include "model/orbit.h"

namespace view {
namespace {

// Independent chains of comparisons in the search for the nearest point.
constexpr std::size_t kNearestChains = 4;
// Never below any threshold.
constexpr double kNoPlace = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The smallest distance is found in interleaved chains that do not wait on one another, then
// its first entry: the entry one chain of "closer than the closest yet" would pick.
std::optional<std::int16_t> pointWithinReach(const model::SceneState& state, float surfaceHeight,
                                             float x, float y, const EntrySet& members) {
    std::array<double, model::kMostEntries> squared;
    squared.fill(kNoPlace);
    const auto count = static_cast<std::size_t>(model::entryCount(state));
    for (std::size_t i = 0; i < count; ++i) {
        // A point that is no member is as far as a point without a position.
        squared[i] = members.test(i) ? squaredDistance(state, i, x, y) : kNoPlace;
    }
    const double threshold = pickThreshold(surfaceHeight);
    // A point without a position, NaN, is never below anything.
    const auto below = [](double d, double limit) { return d < limit ? d : limit; };
    std::array<double, kNearestChains> chains;
    chains.fill(threshold);
    for (std::size_t i = 0; i < squared.size(); ++i) {
        double& chain = chains[i % chains.size()];
        chain = below(squared[i], chain);
    }
    double nearest = threshold;
    for (const double chain : chains) {
        nearest = below(chain, nearest);
    }
    if (!(nearest < threshold)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(std::find(squared.begin(), squared.end(), nearest) -
                                     squared.begin());
}

double pickRadius(float surfaceHeight) {
    return std::sqrt(pickThreshold(surfaceHeight));
}

model::ColourValue tintOf(const model::Rgb& colour) {
    auto tint = [](double c) { return model::roundHalfEven(kTintBase + c / kTintDivisor); };
    return model::colourValue(tint(colour[0]), tint(colour[1]), tint(colour[2]));
}

Inspection inspectEntry(const model::SceneState& state, std::int16_t entry) {
    Inspection shown{};
    shown.entry = entry;
    const model::Matrix& m = state.OpMatrix[shown.entry];
    for (int j = 0; j < model::kMatrixElements; ++j) {
        shown.matrixTexts[j] = model::numberText(m[j]);
    }
    const model::Vec3 image = model::applyMatrix(m, state.InVec);
    for (int j = 0; j < model::kDimensions; ++j) {
        shown.imageTexts[j] = model::numberText(image[j]);
    }
    shown.tint = tintOf(state.PointColor[shown.entry]);
    return shown;
}

}  // namespace view

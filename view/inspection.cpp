#include "view/inspection.h"

#include "model/number_text.h"
#include "model/orbit.h"

namespace view {

std::optional<std::int16_t> pointWithinReach(const model::SceneState& state, float surfaceHeight,
                                             float x, float y) {
    double nearest = kPickThresholdPerHeight * static_cast<double>(surfaceHeight);
    std::optional<std::int16_t> chosen;
    const int lastPoint = static_cast<int>(state.OpMatrix.size()) - 1;
    for (int i = 0; i <= lastPoint; ++i) {
        const double dx = state.ScreenX[i] - static_cast<double>(x);
        const double dy = state.ScreenY[i] - static_cast<double>(y);
        const double d = dx * dx + dy * dy;
        if (d < nearest) {
            nearest = d;
            chosen = static_cast<std::int16_t>(i);
        }
    }
    return chosen;
}

std::int16_t nearestPoint(const model::SceneState& state, float surfaceHeight, float x, float y) {
    return pointWithinReach(state, surfaceHeight, x, y).value_or(0);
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

Inspection inspectPoint(const model::SceneState& state, float surfaceHeight, float x, float y) {
    return inspectEntry(state, nearestPoint(state, surfaceHeight, x, y));
}

}  // namespace view

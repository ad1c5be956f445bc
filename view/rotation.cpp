#include "view/rotation.h"

#include <array>
#include <cmath>

namespace view {
namespace {

struct Turn {
    int lower;     // coordinate index
    int higher;    // coordinate index
    double steps;  // signed multiple of the roll step
};

constexpr std::array<Turn, kRollButtons> kTurns{{
    {0, 1, -1},  // Left
    {0, 1, +1},  // Right
    {1, 2, -1},  // Up
    {1, 2, +1},  // Down
}};

}  // namespace

void turnView(model::SceneState& state, std::int16_t buttonIndex) {
    const Turn& turn = kTurns[buttonIndex];
    const double angle = turn.steps * kRollStepDegrees * state.DegToRad;
    const double cosT = std::cos(angle);
    const double sinT = std::sin(angle);
    const int lastPoint = static_cast<int>(state.OpMatrix.size()) - 1;
    for (int i = 0; i <= lastPoint; ++i) {
        model::Vec3& p = state.OrbitPoint[i];
        const double b = p[turn.lower];
        const double a = p[turn.higher];
        const double newLower = b * cosT - a * sinT;
        const double newHigher = b * sinT + a * cosT;
        p[turn.higher] = newHigher;
        p[turn.lower] = newLower;
    }
}

}  // namespace view

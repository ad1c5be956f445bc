// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/picture.h"

#include "view/drawable.h"
#include "view/projection.h"

namespace view {
namespace {

model::ColourValue dimmedOf(const model::Rgb& rgb) {
    auto dim = [](double c) { return model::roundHalfEven(c * kDimmedShare); };
    return model::colourValue(dim(rgb[0]), dim(rgb[1]), dim(rgb[2]));
}

void draw(model::SceneState& state, DrawingSurface& surface, const PictureSwitches& switches,
          const PictureLayers& layers) {
    surface.clear();
    const double width = surface.outerWidth();
    const double height = surface.outerHeight();
    const Projection projection(state.DegToRad, switches.zoomValue, width, height);
    const ScreenPoint centre{width / 2, height / 2};
    if (layers.beneath) {
        layers.beneath(projection, centre, surface);
    }
    const int drawn = entriesDrawn(state, switches.polePoints);
    const int lastPoint = model::entryCount(state) - 1;
    for (int i = 0; i <= lastPoint; ++i) {
        const ScreenPoint placed = projection.place(state.OrbitPoint[i]);
        state.ScreenX[i] = placed.x;
        state.ScreenY[i] = placed.y;
        if (i >= drawn) {
            continue;
        }
        const bool member = switches.members.test(static_cast<std::size_t>(i));
        if (!member && !switches.othersDimmed) {
            continue;
        }
        if (const auto at = drawableCentre(placed)) {
            surface.circle(static_cast<float>(at->x), static_cast<float>(at->y),
                           static_cast<float>(kCircleRadius),
                           member ? colourOf(state.PointColor[i]) : dimmedOf(state.PointColor[i]));
        }
        if (!member || !switches.centreLines) {
            continue;
        }
        if (const auto ends = drawableLine(placed, centre)) {
            surface.line(static_cast<float>(ends->first.x), static_cast<float>(ends->first.y),
                         static_cast<float>(ends->second.x), static_cast<float>(ends->second.y),
                         kCentreLineColour);
        }
    }
    if (layers.over) {
        layers.over(projection, centre, surface);
    }
}

}  // namespace

model::ColourValue colourOf(const model::Rgb& rgb) {
    return model::colourValue(model::roundHalfEven(rgb[0]), model::roundHalfEven(rgb[1]),
                              model::roundHalfEven(rgb[2]));
}

int entriesDrawn(const model::SceneState& state, bool polesShown) {
    return polesShown ? model::entryCount(state) : model::firstPoleEntry(state);
}

void drawPicture(model::SceneState& state, DrawingSurface& surface,
                 const PictureSwitches& switches) {
    draw(state, surface, switches, {});
}

void drawPicture(model::SceneState& state, DrawingSurface& surface, const PictureSwitches& switches,
                 const PictureLayers& layers) {
    draw(state, surface, switches, layers);
}

}  // namespace view

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/picture_layers.h"

#include <QPalette>

#include "model/family/family.h"
#include "ui/toolkit/qt_colour.h"
#include "ui/window/form1.h"

namespace ui {
namespace {

// The colour of what is inspected, as the stereogram and the focus mark show it.
model::ColourValue highlightOf(const Form1& form) {
    return toColourValue(form.Pic1().widget()->palette().color(QPalette::Highlight));
}

model::Vec3 cartesianVector(const model::SceneState& state) {
    return state.OperationFamily != nullptr ? state.OperationFamily->cartesian(state.InVec)
                                            : state.InVec;
}

}  // namespace

view::PictureLayers pictureLayers(Form1& form) {
    const model::ColourValue highlight = highlightOf(form);
    auto beneath = [&form, highlight](const view::Projection& projection, view::ScreenPoint centre,
                                      view::DrawingSurface& surface) {
        if (form.pictureCommands().axesShown()) {
            view::drawAxes(form.turnedAxes(), projection, centre, surface);
        }
        // The element of the operation played is lit, even when the others are hidden; else that
        // of the entry inspected.
        const OperationPlay& play = form.operationPlay();
        const std::optional<std::int16_t> inspected = form.inspection().inspected();
        const std::optional<int> lit =
            play.playing() ? play.entry()
                           : (inspected ? std::optional<int>(*inspected) : std::nullopt);
        form.elementDisplay().draw(form.pointGroup(), cartesianVector(form.sceneState()), lit,
                                   play.playing(), highlight, form.turnedAxes(), projection, centre,
                                   surface);
    };
    auto over = [&form, highlight](const view::Projection& projection, view::ScreenPoint,
                                   view::DrawingSurface& surface) {
        form.operationPlay().drawOver(form.turnedAxes(), projection, highlight, surface);
    };
    return {beneath, over};
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/element_display.h"

#include "view/stereogram/stereogram_elements.h"

namespace ui {

ElementDisplay::ElementDisplay() {
    show_.setText(tr("Show Symmetry &Elements"));
    show_.setCheckable(true);
}

view::stereogram::ElementRef ElementDisplay::elementOf(const model::PointGroup& group,
                                                       std::optional<int> entry) {
    if (!entry) {
        return {};
    }
    return view::elementOfEntry(elementsOf(group), group, *entry);
}

bool ElementDisplay::relights(const model::PointGroup& group, std::optional<std::int16_t> was,
                              std::int16_t now) {
    return shown() && elementOf(group, was) != elementOf(group, now);
}

void ElementDisplay::draw(const model::PointGroup& group, const model::Vec3& cartesianVector,
                          std::optional<int> litEntry, bool litAlone, model::ColourValue highlight,
                          const view::Axes& turned, const view::Projection& projection,
                          view::ScreenPoint centre, view::DrawingSurface& surface) {
    if (!shown() && !litAlone) {
        return;
    }
    const view::ElementsDrawn drawn{view::orbitRadius(cartesianVector), elementOf(group, litEntry),
                                    highlight, shown()};
    view::drawElements(elementsOf(group), drawn, turned, projection, centre, surface);
}

// The same derivation as the stereogram's, so that both views show one set of elements.
const view::PictureElements& ElementDisplay::elementsOf(const model::PointGroup& group) {
    auto known = known_.find(&group);
    if (known == known_.end()) {
        known = known_
                    .emplace(&group, view::pictureElements(
                                         group, view::stereogram::stereogramElements(group)))
                    .first;
    }
    return known->second;
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QCoreApplication>
#include <cstdint>
#include <map>
#include <optional>

#include "model/groups/point_group.h"
#include "view/axes.h"
#include "view/drawing_surface.h"
#include "view/elements/element_drawing.h"
#include "view/elements/picture_elements.h"
#include "view/projection.h"

namespace ui {

// The symmetry elements of the chosen group in the picture: the check item that shows them,
// and each group's elements, worked out from the stereogram's when first drawn.
class ElementDisplay {
    Q_DECLARE_TR_FUNCTIONS(ElementDisplay)

public:
    ElementDisplay();

    // "Show Symmetry Elements", off at first, so that the picture opens as it always has.
    QAction& showItem() { return show_; }
    bool shown() const { return show_.isChecked(); }

    // The element the table's entry has under the group: none for the identity and the poles.
    view::stereogram::ElementRef elementOf(const model::PointGroup& group,
                                           std::optional<int> entry);
    // Whether the picture lights another element once the inspection moves from `was` to `now`.
    bool relights(const model::PointGroup& group, std::optional<std::int16_t> was,
                  std::int16_t now);

    // Draws the group's elements, the entry's lit: all of them when shown, else the lit one
    // alone when `litAlone`, else nothing.
    void draw(const model::PointGroup& group, const model::Vec3& cartesianVector,
              std::optional<int> litEntry, bool litAlone, model::ColourValue highlight,
              const view::Axes& turned, const view::Projection& projection,
              view::ScreenPoint centre, view::DrawingSurface& surface);

private:
    const view::PictureElements& elementsOf(const model::PointGroup& group);

    QAction show_;
    std::map<const model::PointGroup*, view::PictureElements> known_;
};

}  // namespace ui

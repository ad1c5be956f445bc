// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QCoreApplication>
#include <map>
#include <optional>

#include "model/groups/point_group.h"
#include "view/axes.h"
#include "view/drawing_surface.h"
#include "view/elements/element_drawing.h"
#include "view/elements/picture_elements.h"
#include "view/projection.h"

class QMenu;

namespace ui {

// The symmetry elements of the chosen group in the picture: the check item that shows them,
// and each group's elements, worked out from the stereogram's when first drawn.
class ElementDisplay {
    Q_DECLARE_TR_FUNCTIONS(ElementDisplay)

public:
    // Off at first, so that the picture opens as it always has.
    QAction ShowElementsMNU;

    // Puts the check item at the end of the menu.
    void design(QMenu& menu);

    bool shown() const { return ShowElementsMNU.isChecked(); }

    // The element the table's entry has under the group: none for the identity and the poles.
    view::stereogram::ElementRef elementOf(const model::PointGroup& group,
                                           std::optional<int> entry);

    // Draws the group's elements, the entry's lit: all of them when shown, else the lit one
    // alone when `litAlone`, else nothing.
    void draw(const model::PointGroup& group, const model::Vec3& cartesianVector,
              std::optional<int> litEntry, bool litAlone, model::ColourValue highlight,
              const view::Axes& turned, const view::Projection& projection,
              view::ScreenPoint centre, view::DrawingSurface& surface);

private:
    const view::PictureElements& elementsOf(const model::PointGroup& group);

    std::map<const model::PointGroup*, view::PictureElements> known_;
};

}  // namespace ui

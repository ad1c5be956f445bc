// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <optional>

#include "model/scene_state.h"
#include "ui/window/form1_controls.h"
#include "ui/window/inspection_tip.h"
#include "ui/window/stereogram_link.h"
#include "view/entry_set.h"
#include "view/inspection_memo.h"
#include "view/pick_memo.h"

namespace ui {

// The entry inspected, shown as pointing at its point shows it: its matrix and its image of the
// vector in the boxes, the tint of its colour behind the labels, its highlight in the
// stereogram and the tip beside it.
class EntryInspection {
public:
    // Told of each entry inspected, after the entry inspected before it, if any: so that what
    // else shows the inspection follows it.
    using Followed = std::function<void(std::optional<std::int16_t> was, std::int16_t now)>;

    EntryInspection(Form1Controls& controls, const model::SceneState& scene, InspectionTip& tip,
                    StereogramLink& stereogram, Followed followed = {});

    // The tip stands beside `beside` (global logical pixels), else beside the entry's point.
    // Beside `beside`, the tip keeps clear of `alsoClear` too where it can.
    void inspect(std::int16_t entry, const std::optional<QRect>& beside = std::nullopt,
                 const QRegion& alsoClear = {});
    // What pointing at nothing shows: entry 0 in the boxes, and no tip.
    void inspectNothing();
    // The pointer at (x, y) on the picture, in twips, inspects the nearest of `members` within
    // reach, or nothing; a move after which all is shown already changes nothing.
    void pointAt(float x, float y, const view::EntrySet& members);
    // Page Down and Page Up: the next of `members` in the table's order, round from the last to
    // the first; with nothing inspected yet, entry 0 forward and the last entry back.
    void step(int step, const view::EntrySet& members);
    // The boxes show the new vector's image of the entry inspected.
    void vectorChanged();
    // After another group is chosen: an entry the group still holds is shown afresh; any other,
    // and any after the table has changed family, is no longer inspected, and the boxes, the
    // tint and the stereogram show nothing inspected, as at start-up.
    void groupChanged(const view::EntrySet& members, bool tableChanged);
    std::optional<std::int16_t> inspected() const { return inspected_; }
    // While kept hidden, as while an operation plays, the tip is hidden and an inspection shows
    // none; a pointer moving on the inspected point changes nothing.
    void keepTipHidden(bool hidden);

private:
    void showInBoxes(std::int16_t entry);
    bool showsPointingNear(std::optional<std::int16_t> near) const;

    Form1Controls& controls_;
    const model::SceneState& scene_;
    InspectionTip& tip_;
    StereogramLink& stereogram_;
    Followed followed_;
    view::InspectionMemo memo_;
    // Every picture starts with a clear of the surface, whose count so tells the points'
    // positions apart: a redraw, a turn, a drag, "Fix" or another group or family.
    view::PickMemo picks_;
    // The entry whose values the boxes show, none until the pointer or a key first picks one.
    std::optional<std::int16_t> inspected_;
    bool tipKeptHidden_ = false;
};

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/entry_inspection.h"

#include <utility>

#include "model/operation_table.h"

namespace ui {

EntryInspection::EntryInspection(Form1Controls& controls, const model::SceneState& scene,
                                 InspectionTip& tip, StereogramLink& stereogram, Followed followed)
    : controls_(controls),
      scene_(scene),
      tip_(tip),
      stereogram_(stereogram),
      followed_(std::move(followed)) {}

void EntryInspection::inspect(std::int16_t entry, const std::optional<QRect>& beside,
                              const QRegion& alsoClear) {
    showInBoxes(entry);
    if (tipKeptHidden_) {
        return;
    }
    if (beside) {
        tip_.showBeside(entry, *beside, alsoClear);
    } else {
        tip_.showAtPoint(entry, scene_);
    }
}

void EntryInspection::inspectNothing() {
    showInBoxes(0);
    tip_.hide();
}

void EntryInspection::pointAt(float x, float y, const view::EntrySet& members) {
    const PictureBox& picture = controls_.Pic1();
    const std::optional<std::int16_t> near =
        picks_.pick(scene_, picture.outerHeight(), x, y, members, picture.clearCount());
    if (showsPointingNear(near)) {
        return;
    }
    if (near) {
        inspect(*near);
    } else {
        inspectNothing();
    }
}

// The entry's values in the boxes, untouched since, its highlight in the stereogram, and the
// tip beside its point, or no tip where no point is near.
bool EntryInspection::showsPointingNear(std::optional<std::int16_t> near) const {
    const std::int16_t entry = near.value_or(0);
    if (inspected_ != entry || !controls_.displayBoxesAsWritten() ||
        !stereogram_.showsInspected(entry)) {
        return false;
    }
    return near ? tipKeptHidden_ || tip_.showsAtPoint(entry, scene_) : !tip_.isShown();
}

void EntryInspection::step(int step, const view::EntrySet& members) {
    const int count = model::entryCount(scene_);
    int entry = inspected_.value_or(step > 0 ? -1 : 0);
    do {
        entry = ((entry + step) % count + count) % count;
    } while (!members.test(static_cast<std::size_t>(entry)));
    inspect(static_cast<std::int16_t>(entry));
}

void EntryInspection::keepTipHidden(bool hidden) {
    tipKeptHidden_ = hidden;
    if (hidden) {
        tip_.hide();
    }
}

void EntryInspection::vectorChanged() {
    if (inspected_) {
        showInBoxes(*inspected_);
    }
}

void EntryInspection::groupChanged(const view::EntrySet& members, bool tableChanged) {
    if (!inspected_) {
        return;
    }
    if (!tableChanged && members.test(static_cast<std::size_t>(*inspected_))) {
        showInBoxes(*inspected_);
        return;
    }
    inspected_.reset();
    controls_.showNothingInspected();
    tip_.hide();
    stereogram_.showInspected(std::nullopt);
}

// Every output is written each time; a write that changes nothing costs next to nothing.
void EntryInspection::showInBoxes(std::int16_t entry) {
    const view::Inspection& shown = memo_.inspect(scene_, entry);
    for (std::size_t j = 0; j < controls_.EM().size(); ++j) {
        controls_.EM()[j].setText(shown.matrixTexts[j]);
    }
    for (std::size_t j = 0; j < controls_.DushXYZ().size(); ++j) {
        controls_.DushXYZ()[j].setText(shown.imageTexts[j]);
    }
    for (std::size_t j = 0; j < controls_.inXYZdushLBL().size(); ++j) {
        controls_.inXYZdushLBL()[j].setBackColour(shown.tint);
    }
    controls_.displayBoxesWritten();
    const std::optional<std::int16_t> was = inspected_;
    inspected_ = entry;
    stereogram_.showInspected(entry);
    if (followed_) {
        followed_(was, entry);
    }
}

}  // namespace ui

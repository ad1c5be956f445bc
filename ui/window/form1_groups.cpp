// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QMenu>
#include <QString>

#include "model/groups/point_group_catalogue.h"
#include "model/number_text.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "model/scene_load.h"
#include "model/sites/position_point.h"
#include "model/sites/special_positions.h"
#include "ui/window/form1.h"
#include "ui/window/group_chooser.h"
#include "view/axes.h"

namespace ui {
namespace {

// The chooser fills the two free cells of row 3, left of "DispPolePoint".
constexpr double kChooserRow = 3;
constexpr double kChooserCells = 2;
constexpr char kPositionSeparator[] = " \u00b7 ";

}  // namespace

void Form1::designGroupChooser() {
    const std::int16_t unitW = state_.UnitW;
    const std::int16_t unitH = state_.UnitH;
    PointGroupCMB.setBounds(0, kChooserRow * unitH, kChooserCells * unitW, unitH);
    PointGroupCMB.fillWhenFirstUsed(
        group_->name, [this] { fillGroupChooser(PointGroupCMB, model::pointGroups()); });
    // Filled when it opens: a change of group need not work out the positions.
    connect(&PositionsMNU, &QMenu::aboutToShow, this, &Form1::fillPositionsMenu);
}

void Form1::pointgroupcmb_change() {
    // No group chosen, as while the list is emptied, leaves the group as it is.
    const std::optional<std::size_t> chosen = chosenGroup(PointGroupCMB);
    if (!chosen || &model::pointGroups()[*chosen] == group_) {
        return;
    }
    const model::PointGroup* chosenGroup = &model::pointGroups()[*chosen];
    const bool otherAxes = chosenGroup->family != group_->family;
    group_ = chosenGroup;
    if (otherAxes) {
        // The same numbers along other axes: another table, another orbit, the turns undone.
        model::changeFamily(state_, *group_->family);
        axes_ = view::axesFor(state_.InVec, *state_.OperationFamily);
    }
    members_ = view::groupMembers(state_, group_->members);
    if (underGroup_) {
        underGroup_ = view::orbitUnder(state_, *group_);
    }
    // An inspected operation that the group has not, or another family's, is no longer shown.
    if (inspected_ && (otherAxes || !members_.test(static_cast<std::size_t>(*inspected_)))) {
        clearInspection();
    } else if (inspected_) {
        showInspection(*inspected_);
    }
    // Every tip tells of the new group.
    forgetReadouts();
    if (tipShown_ && !members_.test(static_cast<std::size_t>(tipShown_->entry))) {
        hidePointTip();
    }
    updateStereogramGroup();
    Graphics();
}

void Form1::ShowOthersMNU_Click() {
    Graphics();
}

// One item for each special position of the group: "12 · m.m2 · 0,y,y".
void Form1::fillPositionsMenu() {
    PositionsMNU.clear();
    const std::vector<model::SpecialPosition> positions = model::specialPositions(*group_);
    for (std::size_t p = 0; p < positions.size(); ++p) {
        const model::SpecialPosition& position = positions[p];
        QAction* item = PositionsMNU.addAction(
            QString::number(position.multiplicity) + kPositionSeparator +
            QString::fromStdString(position.siteSymmetry) + kPositionSeparator +
            QString::fromStdString(position.coordinates));
        connect(item, &QAction::triggered, this, [this, p] { putVectorOn(p); });
    }
}

// A point of the position near the vector goes into the input boxes, and "Fix" takes it.
void Form1::putVectorOn(std::size_t position) {
    const std::vector<model::SpecialPosition> positions = model::specialPositions(*group_);
    const model::Vec3 point = model::pointOnPosition(*group_, positions.at(position), state_.InVec);
    for (std::size_t k = 0; k < inXYZ.size(); ++k) {
        inXYZ[k].setText(model::numberText(point[k]));
    }
    XYZreflexBTN.widget()->click();
}

}  // namespace ui

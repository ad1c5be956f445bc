// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/group_choice.h"

#include <QString>
#include <vector>

#include "model/groups/point_group_catalogue.h"
#include "model/sites/position_point.h"
#include "model/sites/special_positions.h"
#include "ui/window/group_chooser.h"
#include "view/picture.h"

namespace ui {
namespace {

constexpr char kPositionSeparator[] = " \u00b7 ";

}  // namespace

GroupChoice::GroupChoice(ComboBox& chooser, QWidget* owner)
    : chooser_(chooser), group_(&model::holohedry(model::cubicAxes())), positions_(owner) {
    chooser_.fillWhenFirstUsed(group_->name,
                               [this] { fillGroupChooser(chooser_, model::pointGroups()); });
    othersDimmed_.setText(tr("Show Other Operations Dimmed"));
    othersDimmed_.setCheckable(true);
    positions_.setTitle(tr("Put the Vector On"));
    // Filled when it opens: a change of group need not work out the positions.
    connect(&positions_, &QMenu::aboutToShow, this, &GroupChoice::fillPositions);
}

const model::PointGroup* GroupChoice::shownInChooser() const {
    const std::optional<std::size_t> shown = chosenGroup(chooser_);
    if (!shown || &model::pointGroups()[*shown] == group_) {
        return nullptr;
    }
    return &model::pointGroups()[*shown];
}

void GroupChoice::choose(const model::PointGroup& group, const model::SceneState& scene) {
    group_ = &group;
    members_ = view::groupMembers(scene, group.members);
    if (orbit_) {
        orbit_ = view::orbitUnder(scene, group);
        vector_ = scene.InVec;
    }
}

void GroupChoice::takeVector(const model::SceneState& scene) {
    orbit_ = view::orbitUnder(scene, *group_);
    vector_ = scene.InVec;
}

StereogramGroup GroupChoice::stereogramGroup(const model::SceneState& scene) const {
    StereogramGroup shown{group_, {}};
    for (const int entry : group_->members) {
        shown.colours.push_back(view::colourOf(scene.PointColor[entry]));
    }
    return shown;
}

// One item for each special position of the group: "12 · m.m2 · 0,y,y".
void GroupChoice::fillPositions() {
    positions_.clear();
    const std::vector<model::SpecialPosition> positions = model::specialPositions(*group_);
    for (std::size_t p = 0; p < positions.size(); ++p) {
        const model::SpecialPosition& position = positions[p];
        QAction* item =
            positions_.addAction(QString::number(position.multiplicity) + kPositionSeparator +
                                 QString::fromStdString(position.siteSymmetry) +
                                 kPositionSeparator + QString::fromStdString(position.coordinates));
        item->setCheckable(true);
        item->setChecked(model::liesOnPosition(*group_, position, vector_));
        connect(item, &QAction::triggered, this, [this, p] { putVectorOn(p); });
    }
}

void GroupChoice::putVectorOn(std::size_t position) {
    const std::vector<model::SpecialPosition> positions = model::specialPositions(*group_);
    emit vectorPutOn(model::pointOnPosition(*group_, positions.at(position), vector_));
}

}  // namespace ui

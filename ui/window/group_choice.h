// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <cstddef>
#include <optional>

#include "model/groups/point_group.h"
#include "model/scene_state.h"
#include "ui/stereogram/stereogram_group.h"
#include "ui/toolkit/combo_box.h"
#include "view/entry_set.h"
#include "view/point_readout.h"

namespace ui {

// The point group the picture draws and picks: the chooser's list of the groups, the chosen
// group with the table's entries of its operations and the orbit of the vector under it, the
// menu that puts the vector onto one of its special positions, and whether the other
// operations are drawn dimmed. Whatever the window asks of the model's groups is asked here.
class GroupChoice : public QObject {
    Q_OBJECT

public:
    // m-3m, with all 48, until another is chosen; `owner` holds the menus.
    GroupChoice(ComboBox& chooser, QWidget* owner);

    // The group the chooser shows when it is not the chosen one; none while it shows a header
    // or nothing, as while its list is emptied.
    const model::PointGroup* shownInChooser() const;
    // Takes the group, for a scene whose table holds the group's family.
    void choose(const model::PointGroup& group, const model::SceneState& scene);
    // The orbit of the scene's vector under the chosen group, after each new vector.
    void takeVector(const model::SceneState& scene);

    const model::PointGroup& group() const { return *group_; }
    // The entries of the table the picture draws and picks: the group's and the poles.
    const view::EntrySet& members() const { return members_; }
    // None before the first orbit.
    const std::optional<view::OrbitUnderGroup>& orbit() const { return orbit_; }
    // The group as a stereogram shows it, with the table's entry of each operation and that
    // entry's colour.
    StereogramGroup stereogramGroup(const model::SceneState& scene) const;

    // The picture's menu items: "Show Other Operations Dimmed", checkable, and "Put the Vector
    // On" with one item for each special position of the group, the one the vector lies on
    // checked.
    QAction& othersDimmedItem() { return othersDimmed_; }
    bool othersDimmed() const { return othersDimmed_.isChecked(); }
    QMenu& positionsMenu() { return positions_; }

signals:
    // The special position chosen from the menu, as its point near the scene's vector.
    void vectorPutOn(const model::Vec3& point);

private:
    void fillPositions();
    void putVectorOn(std::size_t position);

    ComboBox& chooser_;
    const model::PointGroup* group_;
    view::EntrySet members_ = view::kAllEntries;
    std::optional<view::OrbitUnderGroup> orbit_;
    // The vector the positions are found near: the last orbit's.
    model::Vec3 vector_{};
    QAction othersDimmed_;
    QMenu positions_;
};

}  // namespace ui

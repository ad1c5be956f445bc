// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "model/groups/point_group_catalogue.h"
#include "model/scene_state.h"
#include "view/axes.h"
#include "view/elements/picture_elements.h"
#include "view/entry_set.h"
#include "view/motion/operation_motion.h"
#include "view/picture.h"
#include "view/point_readout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPointF;
class QPushButton;
class QScrollBar;

namespace bench {

class BarePicture;

// A window of plain Qt widgets with the same controls as ours, placed, captioned, styled and
// iconed the same and showing the same first picture, but built and driven without our
// toolkit: what our costs are measured against. It does what ours does for the pointer, the
// drag, the roll buttons, the zoom bar and the check boxes, the way a plain Qt program would.
class BareWindow : public QWidget {
public:
    BareWindow();

    const model::SceneState& scene() const { return scene_; }
    const model::PointGroup& pointGroup() const { return *group_; }
    const view::EntrySet& drawnEntries() const { return members_; }

    // The group's symmetry elements beneath the points, the inspected entry's lit, as a plain
    // program would draw them with the view's geometry.
    void showElements(bool shown);
    // Whether inspecting `to` after `from` draws the picture anew: another element lit.
    bool relights(int from, int to) const;
    // An entry's operation played on the vector with a plain QVariantAnimation, its moving point,
    // way and element drawn over the picture; stopped, the picture is drawn as before.
    void startPlay(int entry);
    void stopPlay();
    bool playing() const { return motion_.has_value(); }
    QVariantAnimation& playAnimation() { return play_; }

    std::array<QLineEdit*, model::kMatrixElements> matrix{};
    std::array<QLineEdit*, model::kDimensions> input{};
    std::array<QLabel*, model::kDimensions> labels{};
    std::array<QLineEdit*, model::kDimensions> image{};
    BarePicture* picture = nullptr;
    std::array<QPushButton*, 4> roll{};
    QPushButton* fix = nullptr;
    QPushButton* exit = nullptr;
    QCheckBox* poles = nullptr;
    QCheckBox* lines = nullptr;
    QScrollBar* zoom = nullptr;
    QComboBox* group = nullptr;
    // Told the entry whose values the boxes show after each move of the pointer, when set.
    std::function<void(int entry)> inspected;

private:
    void build();
    void setFocusOrder();
    void connectControls();
    void restartFromInput();
    void showPointNear(QPointF at);
    void turnByDrag(QPointF way);
    void redraw();
    void chooseGroup(int index);
    void lightElementOf(int entry);
    void drawBeneath(const view::Projection& projection, view::ScreenPoint centre,
                     view::DrawingSurface& surface) const;
    void drawOver(const view::Projection& projection, view::DrawingSurface& surface) const;
    model::ColourValue highlight() const;

    model::SceneState scene_;
    const model::PointGroup* group_ = &model::holohedry(model::cubicAxes());
    view::EntrySet members_ = view::kAllEntries;
    view::OrbitUnderGroup facts_;
    view::Axes axes_;
    view::PictureElements elements_;
    bool elementsShown_ = false;
    std::optional<int> inspected_;
    QVariantAnimation play_;
    std::optional<view::OperationMotion> motion_;
    int playEntry_ = 0;
    double playShare_ = 0;
    // The point the boxes and the tip show, with none near the pointer as a state of its own;
    // unknown after anything that moves the points or changes what is shown of them.
    std::optional<std::optional<std::int16_t>> shownNear_;
    QString shownTip_;
};

}  // namespace bench

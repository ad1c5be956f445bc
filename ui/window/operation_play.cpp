// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/operation_play.h"

#include <QEasingCurve>
#include <QKeySequence>
#include <algorithm>

#include "model/operation_table.h"
#include "view/motion/motion_drawing.h"

namespace ui {

OperationPlay::OperationPlay(const model::SceneState& scene, const GroupChoice& groups,
                             EntryInspection& inspection, StereogramLink& stereogram)
    : scene_(scene), groups_(groups), inspection_(inspection), stereogram_(stereogram) {
    play_.setText(tr("&Play the Operation"));
    // The picture's key; told in the menu, taken by the picture itself.
    play_.setShortcut(QKeySequence(Qt::Key_P));
    play_.setShortcutContext(Qt::WidgetShortcut);
    connect(&play_, &QAction::triggered, this, &OperationPlay::playInspected);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kDurationMs);
    animation_.setEasingCurve(QEasingCurve::InOutSine);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { show(value.toDouble()); });
    connect(&animation_, &QVariantAnimation::finished, this, &OperationPlay::end);
}

void OperationPlay::enableItem() {
    play_.setEnabled(playable(inspection_.inspected()));
}

void OperationPlay::playInspected() {
    if (const std::optional<int> entry = inspection_.inspected(); playable(entry)) {
        play(*entry);
    }
}

// The first frame at once, the others at the animation's pace; the tip, which would hide the
// way, comes back at the end.
void OperationPlay::play(int entry) {
    if (begin(entry)) {
        inspection_.keepTipHidden(true);
        show(0);
        animation_.start();
    }
}

void OperationPlay::holdAt(int entry, double t) {
    if (entry_ != entry && !begin(entry)) {
        return;
    }
    animation_.stop();
    show(animation_.easingCurve().valueForProgress(std::clamp(t, 0.0, 1.0)));
}

bool OperationPlay::begin(int entry) {
    stop();
    if (!playable(entry)) {
        return false;
    }
    entry_ = entry;
    motion_.emplace(*scene_.OperationFamily, entry, scene_.InVec);
    share_ = 0;
    return true;
}

bool OperationPlay::stop() {
    if (!motion_) {
        return false;
    }
    animation_.stop();
    motion_.reset();
    entry_.reset();
    inspection_.keepTipHidden(false);
    showInStereogram();
    return true;
}

bool OperationPlay::inspected(std::optional<int> entry) {
    return entry != entry_ && stop();
}

bool OperationPlay::playable(std::optional<int> entry) const {
    if (!entry || !model::isOperationEntry(scene_, *entry)) {
        return false;
    }
    const std::vector<int>& members = groups_.group().members;
    return std::find(members.begin(), members.end(), *entry) != members.end();
}

void OperationPlay::show(double share) {
    if (!motion_) {
        return;
    }
    share_ = share;
    emit pictureChanged();
    showInStereogram();
}

// On its image, the picture as before the play, the image inspected with its tip.
void OperationPlay::end() {
    if (!entry_) {
        return;
    }
    const int entry = *entry_;
    stop();
    emit pictureChanged();
    inspection_.inspect(static_cast<std::int16_t>(entry));
}

void OperationPlay::drawOver(const view::Axes& turned, const view::Projection& projection,
                             model::ColourValue colour, view::DrawingSurface& surface) const {
    if (motion_) {
        view::drawMotion(*motion_, share_, turned, projection, colour, surface);
    }
}

void OperationPlay::showInStereogram() const {
    stereogram_.showMotion(motion_ ? motion_->pathTo(share_) : std::vector<model::Vec3>{});
}

}  // namespace ui

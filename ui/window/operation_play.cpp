// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/operation_play.h"

#include <QEasingCurve>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

#include "model/operation_table.h"
#include "ui/window/form1.h"
#include "view/motion/motion_drawing.h"

namespace ui {

OperationPlay::OperationPlay(Form1& form) : form_(form) {
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kDurationMs);
    animation_.setEasingCurve(QEasingCurve::InOutSine);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { show(value.toDouble()); });
    connect(&animation_, &QVariantAnimation::finished, this, &OperationPlay::end);
}

void OperationPlay::design(QMenu& menu) {
    PlayMNU.setText(tr("&Play the Operation"));
    // The picture's key; told in the menu, taken by the picture itself.
    PlayMNU.setShortcut(QKeySequence(Qt::Key_P));
    PlayMNU.setShortcutContext(Qt::WidgetShortcut);
    menu.addAction(&PlayMNU);
    connect(&PlayMNU, &QAction::triggered, this, &OperationPlay::playInspected);
    connect(&menu, &QMenu::aboutToShow, this,
            [this] { PlayMNU.setEnabled(playable(form_.inspectedEntry())); });
}

void OperationPlay::playInspected() {
    if (const std::optional<int> entry = form_.inspectedEntry(); playable(entry)) {
        play(*entry);
    }
}

// The first frame at once, the others at the animation's pace; the tip, which would hide the
// way, comes back at the end.
void OperationPlay::play(int entry) {
    if (begin(entry)) {
        form_.hidePointTip();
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
    const model::SceneState& state = form_.sceneState();
    entry_ = entry;
    motion_.emplace(*state.OperationFamily, entry, state.InVec);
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
    showInStereogram();
    return true;
}

bool OperationPlay::inspected(std::optional<int> entry) {
    return entry != entry_ && stop();
}

bool OperationPlay::playable(std::optional<int> entry) const {
    if (!entry || !model::isOperationEntry(form_.sceneState(), *entry)) {
        return false;
    }
    const std::vector<int>& members = form_.pointGroup().members;
    return std::find(members.begin(), members.end(), *entry) != members.end();
}

void OperationPlay::show(double share) {
    if (!motion_) {
        return;
    }
    share_ = share;
    form_.Graphics();
    showInStereogram();
}

// On its image, the picture as before the play, the image inspected with its tip.
void OperationPlay::end() {
    if (!entry_) {
        return;
    }
    const int entry = *entry_;
    stop();
    form_.Graphics();
    form_.inspectEntry(static_cast<std::int16_t>(entry));
}

void OperationPlay::drawOver(const view::Axes& turned, const view::Projection& projection,
                             model::ColourValue colour, view::DrawingSurface& surface) const {
    if (motion_) {
        view::drawMotion(*motion_, share_, turned, projection, colour, surface);
    }
}

void OperationPlay::showInStereogram() const {
    StereogramWindow* stereogram = form_.stereogramWindow();
    if (stereogram == nullptr) {
        return;
    }
    stereogram->setMotion(motion_ ? motion_->pathTo(share_) : std::vector<model::Vec3>{});
}

}  // namespace ui

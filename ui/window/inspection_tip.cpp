// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/inspection_tip.h"

#include <QString>

#include "view/inspection.h"

namespace ui {

InspectionTip::InspectionTip(PictureBox& picture, Telling tell)
    : picture_(picture), tell_(std::move(tell)) {}

void InspectionTip::showAtPoint(std::int16_t entry, const model::SceneState& scene) {
    if (showsAtPoint(entry, scene)) {
        return;
    }
    const AtPoint wanted = atPointOf(entry, scene);
    const std::string* text = textOf(entry);
    if (text == nullptr) {
        return;
    }
    // Clear of all the pointer may pick the point from, not only of its circle.
    const std::optional<QRect> reach =
        picture_.circleOnScreen(wanted.x, wanted.y, view::pickRadius(picture_.outerHeight()));
    if (!reach) {
        hide();
        return;
    }
    const QString description = QString::fromStdString(*text);
    if (picture_.widget()->accessibleDescription() != description) {
        picture_.widget()->setAccessibleDescription(description);
    }
    ownTip().showBeside(*reach, description);
    atPoint_ = wanted;
}

void InspectionTip::showBeside(std::int16_t entry, const QRect& beside, const QRegion& alsoClear) {
    const std::string* text = textOf(entry);
    if (text == nullptr) {
        return;
    }
    ownTip().showBeside(beside, QString::fromStdString(*text), alsoClear);
    // It stands by no point of the picture, where a new picture would move it.
    atPoint_.reset();
}

void InspectionTip::followPicture(const model::SceneState& scene) {
    if (atPoint_) {
        showAtPoint(atPoint_->entry, scene);
    }
}

void InspectionTip::hide() {
    atPoint_.reset();
    if (isShown()) {
        tip_->hide();
    }
}

void InspectionTip::forgetTexts() {
    texts_.fill({});
    ++textsVersion_;
}

std::optional<std::int16_t> InspectionTip::entryAtPoint() const {
    if (!atPoint_) {
        return std::nullopt;
    }
    return atPoint_->entry;
}

bool InspectionTip::showsAtPoint(std::int16_t entry, const model::SceneState& scene) const {
    return atPoint_ == atPointOf(entry, scene) && isShown();
}

InspectionTip::AtPoint InspectionTip::atPointOf(std::int16_t entry,
                                                const model::SceneState& scene) const {
    return {entry, textsVersion_, scene.ScreenX[entry], scene.ScreenY[entry]};
}

bool InspectionTip::isShown() const {
    return tip_ != nullptr && tip_->isVisible();
}

const PointTip& InspectionTip::tip() const {
    return ownTip();
}

const std::string* InspectionTip::textOf(std::int16_t entry) {
    std::string& text = texts_[entry];
    if (text.empty()) {
        std::optional<std::string> told = tell_(entry);
        if (!told) {
            return nullptr;
        }
        text = std::move(*told);
    }
    return &text;
}

PointTip& InspectionTip::ownTip() const {
    if (tip_ == nullptr) {
        tip_ = new PointTip(picture_.widget());
    }
    return *tip_;
}

}  // namespace ui

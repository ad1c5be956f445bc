// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/stereogram_link.h"

#include <QKeySequence>

namespace ui {
namespace {

constexpr QKeyCombination kShowStereogramKey(Qt::ControlModifier, Qt::Key_T);

}  // namespace

StereogramLink::StereogramLink(QWidget* owner) : owner_(owner) {
    show_.setText(tr("Show S&tereogram"));
    show_.setCheckable(true);
    show_.setShortcut(QKeySequence(kShowStereogramKey));
    owner_->addAction(&show_);
}

void StereogramLink::open(const StereogramGroup& group, const model::Vec3& vector) {
    if (window_ == nullptr) {
        make(group);
    }
    window_->setVector(vector);
    window_->showBeside(*owner_);
}

void StereogramLink::close() {
    if (window_ != nullptr && window_->isVisible()) {
        window_->close();
    }
}

void StereogramLink::setGroup(const StereogramGroup& group) {
    if (window_ != nullptr) {
        window_->setGroup(group);
    }
}

void StereogramLink::setVector(const model::Vec3& vector) {
    if (window_ != nullptr) {
        window_->setVector(vector);
    }
}

void StereogramLink::showInspected(std::optional<int> entry) {
    if (window_ != nullptr) {
        window_->showInspected(entry);
    }
}

void StereogramLink::showMotion(const std::vector<model::Vec3>& path) {
    if (window_ != nullptr) {
        window_->setMotion(path);
    }
}

bool StereogramLink::showsInspected(int entry) const {
    return window_ == nullptr || window_->inspectedEntry() == entry;
}

void StereogramLink::make(const StereogramGroup& group) {
    window_ = new StereogramWindow(owner_);
    // Ctrl+T closes it from its own window too.
    window_->addAction(&show_);
    connect(window_, &StereogramWindow::entryPointed, this, &StereogramLink::entryPointed);
    connect(window_, &StereogramWindow::pointerLeft, this, &StereogramLink::inspectionLeft);
    connect(window_, &StereogramWindow::focusLeft, this, [this] {
        if (!window_->view().underMouse()) {
            emit inspectionLeft();
        }
    });
    connect(window_, &StereogramWindow::closed, this, [this] { show_.setChecked(false); });
    window_->setGroup(group);
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit/push_button.h"

#include <QShortcutEvent>

#include "ui/look/caption_fit.h"

namespace ui {
namespace {

// As long as Qt's own animated click shows a button pressed.
constexpr int kPressedLookMs = 100;

}  // namespace

FittingButton::FittingButton(QWidget* parent) : FittingCaption(parent, Qt::TextShowMnemonic) {
    // Outside a dialog a focused button ignores Return unless it is auto-default.
    setAutoDefault(true);
    pressedLook_.setSingleShot(true);
    pressedLook_.setInterval(kPressedLookMs);
    connect(&pressedLook_, &QTimer::timeout, this, [this] { setDown(false); });
}

// Qt animates a shortcut's click and drops the presses that come while it shows; here each
// press clicks at once and the pressed look follows.
bool FittingButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled() &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        setDown(true);
        pressedLook_.start();
        return true;
    }
    return QPushButton::event(event);
}

void FittingButton::drawBeneathCaption(QStylePainter& painter,
                                       const QStyleOptionButton& option) const {
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
}

PushButton::PushButton(Window& window, const std::string& name) : ControlOf(window, name) {}

void PushButton::setCaption(const std::string& caption) {
    widget()->setText(QString::fromStdString(caption));
    widget()->fit().refit();
}

const CaptionFit& PushButton::captionFit() const {
    return widget()->fit();
}

}  // namespace ui

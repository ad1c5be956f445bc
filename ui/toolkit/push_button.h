// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QTimer>
#include <string>

#include "ui/toolkit/control.h"
#include "ui/toolkit/fitting_caption.h"

namespace ui {

inline constexpr CaptionParts kPushButtonParts{
    QStyle::SE_PushButtonContents, QStyle::CE_PushButtonLabel, QStyle::SE_PushButtonFocusRect};

// A push button that draws a caption wider than its room narrower, or smaller, so that it
// shows whole, and that clicks once for every press of its Alt shortcut, however quick.
class FittingButton : public FittingCaption<QPushButton, kPushButtonParts> {
public:
    explicit FittingButton(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void drawBeneathCaption(QStylePainter& painter,
                            const QStyleOptionButton& option) const override;

private:
    QTimer pressedLook_;
};

// A push button; the letter after "&" in its caption is underlined and Alt with it clicks, as
// do Space and Return while it has the focus.
class PushButton : public ControlOf<FittingButton> {
public:
    static constexpr auto click = &QPushButton::clicked;

    PushButton(Window& window, const std::string& name);

    void setCaption(const std::string& caption);
    // How the caption is fitted to its room: the font it is drawn in and its narrowing.
    const CaptionFit& captionFit() const;
};

}  // namespace ui

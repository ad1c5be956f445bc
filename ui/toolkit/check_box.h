// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <cstdint>
#include <string>

#include "ui/toolkit/control.h"
#include "ui/toolkit/fitting_caption.h"

namespace ui {

inline constexpr CaptionParts kCheckBoxParts{QStyle::SE_CheckBoxContents, QStyle::CE_CheckBoxLabel,
                                             QStyle::SE_CheckBoxFocusRect};

// A check box that draws a caption wider than its room narrower, or smaller, so that it shows
// whole.
class FittingCheckBox : public FittingCaption<QCheckBox, kCheckBoxParts> {
public:
    explicit FittingCheckBox(QWidget* parent) : FittingCaption(parent) {}

protected:
    void drawBeneathCaption(QStylePainter& painter,
                            const QStyleOptionButton& option) const override;
};

// A check box of value 0 (unchecked) or 1 (checked).
class CheckBox : public ControlOf<FittingCheckBox> {
public:
    static constexpr std::int16_t kUnchecked = 0;
    static constexpr std::int16_t kChecked = 1;
    // Its click event follows every change of value, whether the user made it or the program.
    static constexpr auto click = &QCheckBox::toggled;

    CheckBox(Window& window, const std::string& name);

    void setCaption(const std::string& caption);
    std::int16_t value() const;
    void setValue(std::int16_t value);
    // How the caption is fitted to its room: the font it is drawn in and its narrowing.
    const CaptionFit& captionFit() const;
};

}  // namespace ui

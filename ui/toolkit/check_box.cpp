// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit/check_box.h"

#include <QPalette>

#include "ui/look/caption_fit.h"

namespace ui {

void FittingCheckBox::drawBeneathCaption(QStylePainter& painter,
                                         const QStyleOptionButton& option) const {
    QStyleOptionButton box = option;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
}

CheckBox::CheckBox(Window& window, const std::string& name) : ControlOf(window, name) {
    // The box keeps the classic white ground and dark mark, which show on a window of any
    // colour; the caption keeps the desktop's colours.
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    widget()->setPalette(palette);
}

void CheckBox::setCaption(const std::string& caption) {
    widget()->setText(QString::fromStdString(caption));
    widget()->setToolTip(widget()->text());
    widget()->fit().refit();
}

const CaptionFit& CheckBox::captionFit() const {
    return widget()->fit();
}

std::int16_t CheckBox::value() const {
    return widget()->isChecked() ? kChecked : kUnchecked;
}

void CheckBox::setValue(std::int16_t value) {
    widget()->setChecked(value != kUnchecked);
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace ui {

// The desktop's style, but a drop-down list opens as a list of so many rows with a scroll bar,
// as the Windows style opens it, rather than as a menu over the chosen row that some styles make
// as tall as the screen whatever the list's length.
class ListPopupStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
};

}  // namespace ui

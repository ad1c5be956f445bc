// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QLabel>
#include <QRegion>
#include <QSize>
#include <QString>

namespace ui {

// A tool tip of the program's own, shown at once and placed beside a part of the window that
// it must leave in sight, such as a point and the reach within which the pointer picks it. It
// takes no input: the pointer over it moves over what lies beneath.
class PointTip : public QLabel {
public:
    // A tip that lives as long as `owner`: a window of its own where the platform places windows
    // on the screen, a child of owner's window where it does not (Wayland), and then kept inside
    // that window.
    explicit PointTip(QWidget* owner);

    // Shows the text beside `keepClear` (global logical pixels), inside the screen's free area,
    // or inside the window for a child; clear of `alsoClear` too where there is room.
    void showBeside(const QRect& keepClear, const QString& text, const QRegion& alsoClear = {});

    // Whether the tip is a child of the window rather than a window of its own.
    bool insideWindow() const { return !isWindow(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The size each text needs, worked out once: an orbit's tips are few, and laying a text
    // out is most of what showing it costs.
    QHash<QString, QSize> sizes_;
};

}  // namespace ui

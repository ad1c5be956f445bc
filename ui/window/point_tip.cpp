// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/point_tip.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>

#include "ui/window/tip_placement.h"

namespace ui {
namespace {

// Room between the tip and what it must leave in sight.
constexpr int kGap = 4;
// The tips of two orbits' points.
constexpr qsizetype kRememberedSizes = 128;
// Qt's platforms for Wayland, "wayland", "wayland-egl" and the like.
constexpr char kWaylandPlatforms[] = "wayland";

// A Wayland client neither knows nor chooses where its windows stand on the screen, and Qt 6.4
// does not move a popup once it is shown; elsewhere a tip may stand beyond the window.
bool platformPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String(kWaylandPlatforms));
}

// Input goes through to what lies beneath, so that the pointer never leaves the picture for
// the tip, nor misses a point the tip covers. Qt's X11 platform keeps every tool tip on top;
// unless the flags say so as well, it takes them for changed and makes the tip's window anew at
// each show, and the new window takes the pointer's input.
Qt::WindowFlags tipFlags() {
    return platformPlacesWindows()
               ? Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget |
                     Qt::WindowTransparentForInput | Qt::WindowStaysOnTopHint
               : Qt::Widget;
}

}  // namespace

PointTip::PointTip(QWidget* owner)
    : QLabel(platformPlacesWindows() ? owner : owner->window(), tipFlags()) {
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setTextFormat(Qt::PlainText);
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The new size and place are set together: a window resized and then moved is configured, and
// what it uncovers exposed and repainted, twice.
void PointTip::showBeside(const QRect& keepClear, const QString& text, const QRegion& alsoClear) {
    QSize size = this->size();
    if (text != this->text()) {
        setText(text);
        auto known = sizes_.constFind(text);
        if (known == sizes_.cend()) {
            if (sizes_.size() >= kRememberedSizes) {
                sizes_.clear();
            }
            known = sizes_.insert(text, sizeHint());
        }
        size = *known;
    }
    const QRect clear = keepClear.adjusted(-kGap, -kGap, kGap, kGap);
    QPoint place;
    if (insideWindow()) {
        const QWidget* window = parentWidget();
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        place = tipPlace(clear.translated(-origin), size, window->rect(),
                         alsoClear.translated(-origin));
    } else {
        const QScreen* screen = QGuiApplication::screenAt(clear.center());
        if (screen == nullptr) {
            screen = parentWidget()->screen();
        }
        place = tipPlace(clear, size, screen->availableGeometry(), alsoClear);
    }
    setGeometry(QRect(place, size));
    if (!isVisible()) {
        show();
        raise();
    }
}

void PointTip::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    painter.end();
    QLabel::paintEvent(event);
}

}  // namespace ui

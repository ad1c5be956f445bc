// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/surface_widget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "ui/look/focus_mark.h"
#include "ui/picture/picture_image.h"
#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/twips.h"

namespace ui {
namespace {

// Qt rounds a clip in logical pixels to device pixels its own way; a pixel each side covers it.
constexpr int kClipMarginPixels = 1;

// The device pixels a rectangle surely covers, its edges rounded inwards.
QRect innerPixels(const QRectF& exact) {
    const int left = static_cast<int>(std::ceil(exact.left()));
    const int top = static_cast<int>(std::ceil(exact.top()));
    const int right = static_cast<int>(std::floor(exact.right()));
    const int bottom = static_cast<int>(std::floor(exact.bottom()));
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

// Posted to the surface after the first call of an event, so that it comes after the last.
const QEvent::Type kRepaintChanges = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
}

void SurfaceWidget::setBackground(model::ColourValue colour) {
    background_ = colour;
    screenWhole_ = true;
    scheduleRepaint();
}

void SurfaceWidget::clear() {
    calls_.clear();
    ++clearCount_;
    scheduleRepaint();
}

void SurfaceWidget::add(const DrawCall& call) {
    calls_.push_back(call);
    scheduleRepaint();
}

QImage SurfaceWidget::picture() const {
    return pictureImage(calls_, background_, size(), devicePixelRatioF());
}

void SurfaceWidget::scheduleRepaint() {
    if (!repaintScheduled_) {
        repaintScheduled_ = true;
        QCoreApplication::postEvent(this, new QEvent(kRepaintChanges));
    }
}

// Asks for the repaint of what the calls since the last request changed on screen, if anything.
void SurfaceWidget::repaintChanges() {
    repaintScheduled_ = false;
    if (screenWhole_) {
        update();
    } else if (calls_ != screenCalls_) {
        update(changedOnScreen(calls_));
    }
    screenCalls_ = calls_;
    screenWhole_ = false;
}

// The part of the surface, in logical pixels, where the screen's calls and these differ.
QRect SurfaceWidget::changedOnScreen(const std::vector<DrawCall>& calls) const {
    const qreal ratio = devicePixelRatioF();
    const QRect changed = deviceBounds(screenCalls_, ratio) | deviceBounds(calls, ratio);
    return QRectF(QPointF(changed.topLeft()) / ratio, QSizeF(changed.size()) / ratio)
        .toAlignedRect();
}

bool SurfaceWidget::event(QEvent* event) {
    if (event->type() == kRepaintChanges) {
        repaintChanges();
        return true;
    }
    return QWidget::event(event);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    // A repaint for another reason may show calls the screen was not yet asked for; where it
    // does not reach, the screen still shows the old ones, so it asks for the rest now.
    if (!screenWhole_ && calls_ != screenCalls_) {
        const QRect changed = changedOnScreen(calls_);
        if (!event->region().contains(changed)) {
            update(changed);
        }
        screenCalls_ = calls_;
    }
    QPainter painter(this);
    painter.save();
    paintPicture(painter, event->region().boundingRect());
    painter.restore();
    if (hasFocus()) {
        drawFocusMark(painter, rect(), palette());
    }
}

// The picture's device pixels start at the device pixel nearest the widget's corner, where
// picture() copied 1:1 would stand, and end where it would end: so the screen shows its very
// pixels even where the corner falls between device pixels.
void SurfaceWidget::paintPicture(QPainter& painter, const QRect& area) const {
    const qreal ratio = devicePixelRatioF();
    const QTransform device = painter.deviceTransform();
    const QPointF corner(device.dx(), device.dy());
    const QPointF snapped(qRound(corner.x()), qRound(corner.y()));
    painter.translate((snapped - corner) / ratio);
    const QRect whole(QPoint(0, 0), pictureDeviceSize(size(), ratio));
    // The area in device pixels from the picture's first one; Qt clips it to whole pixels.
    const QRectF exact(QPointF(area.topLeft()) * ratio + corner - snapped,
                       QSizeF(area.size()) * ratio);
    const QRect clip = exact.toAlignedRect().adjusted(-kClipMarginPixels, -kClipMarginPixels,
                                                      kClipMarginPixels, kClipMarginPixels) &
                       whole;
    const QRect inside = innerPixels(exact).adjusted(kClipMarginPixels, kClipMarginPixels,
                                                     -kClipMarginPixels, -kClipMarginPixels);
    const QTransform logical = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio) * logical);
    painter.setClipRect(whole, Qt::IntersectClip);
    if (!paintsAsAlone(calls_, ratio, whole, clip, inside)) {
        // Cut where Qt would draw the calls otherwise: the picture rendered alone, copied.
        const QImage alone = picture();
        painter.drawImage(QRectF(whole), alone, QRectF(alone.rect()));
        return;
    }
    painter.fillRect(whole, toQColor(background_));
    painter.setWorldTransform(logical);
    paintCalls(painter, calls_, ratio, clip);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        drag_.press(event->position());
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !drag_.pressed()) {
        return;
    }
    const bool dragged = endPress();
    if (!rect().contains(event->position().toPoint())) {
        return;
    }
    if (dragged) {
        reportPointer(event->position());
    } else {
        emit clicked();
    }
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    // A release that went elsewhere, such as to a menu that took the pointer, ends the press.
    if (drag_.pressed() && !event->buttons().testFlag(Qt::LeftButton)) {
        endPress();
    }
    if (const std::optional<TurnDrag::Turn> turn = drag_.moveTo(event->position())) {
        emit dragTurned(turn->acrossDegrees, turn->downDegrees);
    }
    if (!drag_.dragging()) {
        reportPointer(event->position());
    }
}

void SurfaceWidget::reportPointer(QPointF at) {
    emit mouseMoved(static_cast<float>(pixelsToTwips(at.x())),
                    static_cast<float>(pixelsToTwips(at.y())));
}

bool SurfaceWidget::endPress() {
    setCursor(Qt::OpenHandCursor);
    return drag_.release();
}

void SurfaceWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit pointerLeft();
}

void SurfaceWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit focusLeft();
}

}  // namespace ui

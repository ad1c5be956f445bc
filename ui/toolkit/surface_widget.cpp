#include "ui/toolkit/surface_widget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <span>

#include "ui/toolkit/focus_mark.h"
#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/twips.h"

namespace ui {
namespace {

std::int16_t buttonsOf(Qt::MouseButtons buttons) {
    std::int16_t state = 0;
    state |= buttons.testFlag(Qt::LeftButton) ? SurfaceWidget::kLeftButton : 0;
    state |= buttons.testFlag(Qt::RightButton) ? SurfaceWidget::kRightButton : 0;
    state |= buttons.testFlag(Qt::MiddleButton) ? SurfaceWidget::kMiddleButton : 0;
    return state;
}

std::int16_t modifiersOf(Qt::KeyboardModifiers modifiers) {
    std::int16_t state = 0;
    state |= modifiers.testFlag(Qt::ShiftModifier) ? SurfaceWidget::kShiftKey : 0;
    state |= modifiers.testFlag(Qt::ControlModifier) ? SurfaceWidget::kCtrlKey : 0;
    state |= modifiers.testFlag(Qt::AltModifier) ? SurfaceWidget::kAltKey : 0;
    return state;
}

// Posted to the surface after the first call of an event, so that it comes after the last.
const QEvent::Type kRepaintChanges = static_cast<QEvent::Type>(QEvent::registerEventType());

bool startsWith(const std::vector<DrawCall>& calls, const std::vector<DrawCall>& start) {
    return calls.size() >= start.size() && std::equal(start.begin(), start.end(), calls.begin());
}

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::setBackground(model::ColourValue colour) {
    background_ = colour;
    imageWhole_ = true;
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

const QImage& SurfaceWidget::picture() {
    render();
    return image_;
}

// Brings the image up to the calls: the new ones drawn over it where calls were only added,
// else the part that changed drawn again, and everything after a new size or background.
void SurfaceWidget::render() {
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(static_cast<int>(std::lround(width() * ratio)),
                           static_cast<int>(std::lround(height() * ratio)));
    if (image_.size() != deviceSize || image_.devicePixelRatio() != ratio) {
        image_ = QImage(deviceSize, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        imageWhole_ = true;
    }
    if (!imageWhole_ && calls_ == imageCalls_) {
        return;
    }
    if (imageWhole_) {
        image_.fill(toQColor(background_));
    }
    QPainter painter(&image_);
    if (imageWhole_) {
        paintCalls(painter, calls_, ratio);
    } else if (startsWith(calls_, imageCalls_)) {
        paintCalls(painter, std::span(calls_).subspan(imageCalls_.size()), ratio);
    } else {
        // Outside what the old and the new calls touch, both pictures are the background.
        const QRect changed =
            (deviceBounds(imageCalls_, ratio) | deviceBounds(calls_, ratio)) & image_.rect();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setClipRect(changed);
        painter.fillRect(changed, toQColor(background_));
        painter.resetTransform();
        paintCalls(painter, calls_, ratio);
    }
    imageCalls_ = calls_;
    imageWhole_ = false;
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
    render();
    // A repaint for another reason may show calls the screen was not yet asked for; where it
    // does not reach, the screen still shows the old ones, so it asks for the rest now.
    if (!screenWhole_ && imageCalls_ != screenCalls_) {
        const QRect changed = changedOnScreen(imageCalls_);
        if (!event->region().contains(changed)) {
            update(changed);
        }
        screenCalls_ = imageCalls_;
    }
    QPainter painter(this);
    // Device pixel for device pixel: drawn at the widget's own scale Qt would resample the image
    // pixel by pixel at every ratio but 1 and 2, for the same pixels.
    painter.save();
    painter.scale(1 / image_.devicePixelRatio(), 1 / image_.devicePixelRatio());
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size())), image_, QRectF(image_.rect()));
    painter.restore();
    if (hasFocus()) {
        drawFocusMark(painter, rect(), palette());
    }
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    QWidget::mousePressEvent(event);
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(buttonsOf(event->buttons()), modifiersOf(event->modifiers()),
                    static_cast<float>(pixelsToTwips(event->position().x())),
                    static_cast<float>(pixelsToTwips(event->position().y())));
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

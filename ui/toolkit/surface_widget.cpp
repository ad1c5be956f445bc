#include "ui/toolkit/surface_widget.h"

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

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::setBackground(model::ColourValue colour) {
    background_ = colour;
    invalidate();
}

void SurfaceWidget::clear() {
    calls_.clear();
    ++clearCount_;
    invalidate();
}

void SurfaceWidget::add(const DrawCall& call) {
    calls_.push_back(call);
    requestRepaint();
}

const QImage& SurfaceWidget::picture() {
    render();
    return image_;
}

// Draws the calls not yet in the image; everything again after a clear or a new size.
void SurfaceWidget::render() {
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(static_cast<int>(std::lround(width() * ratio)),
                           static_cast<int>(std::lround(height() * ratio)));
    if (image_.size() != deviceSize || image_.devicePixelRatio() != ratio) {
        image_ = QImage(deviceSize, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        stale_ = true;
    }
    if (stale_) {
        image_.fill(toQColor(background_));
        rendered_ = 0;
        stale_ = false;
    }
    if (rendered_ == calls_.size()) {
        return;
    }
    QPainter painter(&image_);
    paintCalls(painter, std::span(calls_).subspan(rendered_), ratio);
    rendered_ = calls_.size();
}

void SurfaceWidget::invalidate() {
    stale_ = true;
    requestRepaint();
}

// One request serves every call made until the repaint comes.
void SurfaceWidget::requestRepaint() {
    if (!repaintRequested_) {
        repaintRequested_ = true;
        update();
    }
}

void SurfaceWidget::paintEvent(QPaintEvent* /*event*/) {
    repaintRequested_ = false;
    render();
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

}  // namespace ui

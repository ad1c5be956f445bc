#include "ui/toolkit/picture_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/window.h"

namespace ui {
namespace {

constexpr qreal kThinnestPenPixels = 1;

}  // namespace

// The widget behind a picture box: it renders the box's calls into a retained image at
// device resolution and shows that image.
class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Draws the calls not yet in the image; everything again after a clear or a new size.
    void render() {
        const qreal ratio = devicePixelRatioF();
        const QSize deviceSize(static_cast<int>(std::lround(width() * ratio)),
                               static_cast<int>(std::lround(height() * ratio)));
        if (image_.size() != deviceSize || image_.devicePixelRatio() != ratio) {
            image_ = QImage(deviceSize, QImage::Format_RGB32);
            image_.setDevicePixelRatio(ratio);
            stale_ = true;
        }
        if (stale_) {
            image_.fill(toQColor(box_.background_));
            rendered_ = 0;
            stale_ = false;
        }
        if (rendered_ == box_.calls_.size()) {
            return;
        }
        QPainter painter(&image_);
        painter.setBrush(Qt::NoBrush);
        for (; rendered_ < box_.calls_.size(); ++rendered_) {
            paintCall(painter, box_.calls_[rendered_], ratio);
        }
    }

    void invalidate() {
        stale_ = true;
        requestRepaint();
    }

    // One request serves every call made until the repaint comes.
    void requestRepaint() {
        if (!repaintRequested_) {
            repaintRequested_ = true;
            update();
        }
    }

    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override {
        repaintRequested_ = false;
        render();
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressed_ = true;
        }
        QWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click && box_.clickHandler_) {
            box_.clickHandler_();
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (box_.mouseMoveHandler_) {
            box_.mouseMoveHandler_(buttonsOf(event->buttons()), modifiersOf(event->modifiers()),
                                   static_cast<float>(pixelsToTwips(event->position().x())),
                                   static_cast<float>(pixelsToTwips(event->position().y())));
        }
    }

private:
    static std::int16_t buttonsOf(Qt::MouseButtons buttons) {
        std::int16_t state = 0;
        state |= buttons.testFlag(Qt::LeftButton) ? PictureBox::kLeftButton : 0;
        state |= buttons.testFlag(Qt::RightButton) ? PictureBox::kRightButton : 0;
        state |= buttons.testFlag(Qt::MiddleButton) ? PictureBox::kMiddleButton : 0;
        return state;
    }

    static std::int16_t modifiersOf(Qt::KeyboardModifiers modifiers) {
        std::int16_t state = 0;
        state |= modifiers.testFlag(Qt::ShiftModifier) ? PictureBox::kShiftKey : 0;
        state |= modifiers.testFlag(Qt::ControlModifier) ? PictureBox::kCtrlKey : 0;
        state |= modifiers.testFlag(Qt::AltModifier) ? PictureBox::kAltKey : 0;
        return state;
    }

    // One logical pixel wide in whole device pixels, so that a fractional scale draws every
    // outline evenly thick.
    static QPen penOf(model::ColourValue colour, qreal ratio) {
        QPen pen(toQColor(colour));
        pen.setCosmetic(true);
        pen.setWidthF(std::max(kThinnestPenPixels, std::round(ratio)));
        return pen;
    }

    static QPointF pixelPoint(float x, float y) { return {twipsToPixels(x), twipsToPixels(y)}; }

    static void paintCall(QPainter& painter, const DrawCall& call, qreal ratio) {
        painter.setPen(penOf(call.colour, ratio));
        if (call.kind == DrawCall::Kind::Circle) {
            const double radius = twipsToPixels(call.x2);
            painter.drawEllipse(pixelPoint(call.x1, call.y1), radius, radius);
        } else {
            painter.drawLine(pixelPoint(call.x1, call.y1), pixelPoint(call.x2, call.y2));
        }
    }

    PictureBox& box_;
    QImage image_;
    std::size_t rendered_ = 0;
    bool stale_ = true;
    bool repaintRequested_ = false;
    bool pressed_ = false;
};

PictureBox::PictureBox(Window& window, const std::string& name)
    : Control(new SurfaceWidget(*this, window.widget()), name),
      surface_(static_cast<SurfaceWidget*>(widget())) {}

PictureBox::~PictureBox() = default;

void PictureBox::setBackColour(model::ColourValue colour) {
    background_ = colour;
    surface_->invalidate();
}

void PictureBox::clear() {
    calls_.clear();
    ++clearCount_;
    surface_->invalidate();
}

float PictureBox::outerWidth() const {
    return static_cast<float>(width());
}

float PictureBox::outerHeight() const {
    return static_cast<float>(height());
}

void PictureBox::circle(float x, float y, float radius, model::ColourValue colour) {
    record({DrawCall::Kind::Circle, x, y, radius, 0, colour});
}

void PictureBox::line(float x1, float y1, float x2, float y2, model::ColourValue colour) {
    record({DrawCall::Kind::Line, x1, y1, x2, y2, colour});
}

QImage PictureBox::picture() const {
    surface_->render();
    return surface_->image();
}

void PictureBox::onClick(std::function<void()> handler) {
    clickHandler_ = std::move(handler);
}

void PictureBox::onMouseMove(MouseMoveHandler handler) {
    mouseMoveHandler_ = std::move(handler);
}

void PictureBox::record(const DrawCall& call) {
    calls_.push_back(call);
    surface_->requestRepaint();
}

}  // namespace ui

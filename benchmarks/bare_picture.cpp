// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/bare_picture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "benchmarks/window_design.h"
#include "view/drawing_surface.h"

namespace bench {
namespace {

constexpr qreal kThinnestPenPixels = 1;

// The picture's calls turned into QPainter calls as they come, in logical pixels.
class PainterSurface : public view::DrawingSurface {
public:
    PainterSurface(QPainter& painter, const QWidget& widget)
        : painter_(painter),
          rect_(widget.rect()),
          dpi_(widget.logicalDpiX()),
          // One logical pixel wide in whole device pixels, as our picture draws its outlines.
          penWidth_(std::max(kThinnestPenPixels, std::round(widget.devicePixelRatioF()))) {}

    void clear() override { painter_.fillRect(rect_, Qt::black); }
    float outerWidth() const override { return static_cast<float>(kPictureSideTwips); }
    float outerHeight() const override { return static_cast<float>(kPictureSideTwips); }

    void circle(float x, float y, float radius, model::ColourValue colour) override {
        painter_.setPen(pen(colour));
        const qreal r = pixels(radius);
        painter_.drawEllipse(QPointF(pixels(x), pixels(y)), r, r);
    }

    void line(float x1, float y1, float x2, float y2, model::ColourValue colour) override {
        painter_.setPen(pen(colour));
        painter_.drawLine(QPointF(pixels(x1), pixels(y1)), QPointF(pixels(x2), pixels(y2)));
    }

    // The symmetry elements and the moving point, the opaque ones smoothed, as our picture
    // smooths them.
    void polygon(std::span<const view::SurfacePoint> corners,
                 const view::PolygonLook& look) override {
        QPolygonF points;
        for (const view::SurfacePoint& corner : corners) {
            points << QPointF(pixels(corner.x), pixels(corner.y));
        }
        QColor fill = colourOf(look.fill);
        fill.setAlphaF(look.fillOpacity);
        painter_.setRenderHint(QPainter::Antialiasing, look.fillOpacity >= 1);
        painter_.setBrush(look.fillOpacity > 0 ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter_.setPen(pen(look.outline));
        painter_.drawPolygon(points);
        painter_.setBrush(Qt::NoBrush);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }

    // The bench's picture has no axes, so no text; drawn plainly should one come.
    void text(float x, float y, float /*height*/, const std::string& text,
              model::ColourValue colour) override {
        painter_.setPen(pen(colour));
        painter_.drawText(QPointF(pixels(x), pixels(y)), QString::fromStdString(text));
    }

private:
    qreal pixels(float twips) const { return twips * dpi_ / kTwipsPerInch; }

    static QColor colourOf(model::ColourValue colour) {
        return {model::redOf(colour), model::greenOf(colour), model::blueOf(colour)};
    }

    QPen pen(model::ColourValue colour) const {
        QPen pen(colourOf(colour));
        pen.setCosmetic(true);
        pen.setWidthF(penWidth_);
        return pen;
    }

    QPainter& painter_;
    QRect rect_;
    double dpi_;
    qreal penWidth_;
};

}  // namespace

BarePicture::BarePicture(model::SceneState& scene, QWidget* parent)
    : QWidget(parent), scene_(scene) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
}

void BarePicture::setSwitches(const view::PictureSwitches& switches) {
    switches_ = switches;
    update();
}

void BarePicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PainterSurface surface(painter, *this);
    view::drawPicture(scene_, surface, switches_, layers_);
}

void BarePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        dragging_ = false;
        setCursor(Qt::ClosedHandCursor);
    }
}

void BarePicture::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_) {
        const QPointF way = event->position() - *dragFrom_;
        if (dragging_ || way.manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            dragFrom_ = event->position();
            emit dragged(way);
            return;
        }
    }
    emit pointerMoved(event->position());
}

void BarePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_.reset();
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
    }
}

}  // namespace bench

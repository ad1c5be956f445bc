// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/stereogram_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/look/focus_mark.h"
#include "ui/stereogram/stereogram_drawing.h"
#include "ui/stereogram/stereogram_highlight.h"
#include "ui/stereogram/stereogram_motion.h"
#include "ui/toolkit/twips.h"
#include "view/stereogram/mark_picking.h"

namespace ui {
namespace {

// The pointer picks an image this near, as a fraction of the primitive's radius, or within this
// many pixels where the stereogram is small.
constexpr double kPickReach = 0.06;
constexpr double kPickPixels = 6;

}  // namespace

StereogramView::StereogramView(const StereogramContent& content, QWidget* parent)
    : QWidget(parent), content_(content) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted, on paper of its own: the desktop's colours never show through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
}

void StereogramView::setLook(const StereogramLook& look) {
    if (look == look_) {
        return;
    }
    if (look.elementsShown != look_.elementsShown) {
        ground_ = QPixmap();
        label_.reset();
    }
    look_ = look;
    update();
}

void StereogramView::groupChanged() {
    ground_ = QPixmap();
    highlight_.reset();
    pointed_.reset();
    forgetAreas();
    update();
}

// The symbols grow round the images that stand on them, and the zero vector has its caption.
void StereogramView::vectorChanged() {
    if (groundMarks(content_) != groundMarks_) {
        ground_ = QPixmap();
    }
    pointed_.reset();
    forgetAreas();
    update();
}

void StereogramView::setHighlight(std::optional<int> operation) {
    if (operation == highlight_) {
        return;
    }
    QRegion changed;
    if (highlight_) {
        changed += highlightAreaOf(*highlight_);
    }
    if (operation) {
        changed += highlightAreaOf(*operation);
    }
    highlight_ = operation;
    update(changed);
}

void StereogramView::setMotion(const std::vector<model::Vec3>& path) {
    if (path == motion_) {
        return;
    }
    motion_ = path;
    update();
}

std::optional<QRect> StereogramView::imageOnScreen(int operation) const {
    const std::optional<ImagePlace> place = content_.imageOf(operation);
    if (!place) {
        return std::nullopt;
    }
    const QPointF at = frame_.at(content_.marks()[static_cast<std::size_t>(place->mark)].at);
    const qreal reach = pickReach() * frame_.radius;
    const QRect square =
        QRectF(at - QPointF(reach, reach), at + QPointF(reach, reach)).toAlignedRect();
    return square.translated(mapToGlobal(QPoint(0, 0)));
}

QRegion StereogramView::highlightOnScreen(int operation) {
    return highlightAreaOf(operation).translated(mapToGlobal(QPoint(0, 0)));
}

QSize StereogramView::sizeHint() const {
    const int side = static_cast<int>(std::lround(twipsToPixels(kStereogramSideTwips)));
    return {side, side};
}

const QPixmap& StereogramView::ground() {
    const qreal ratio = devicePixelRatioF();
    if (ground_.isNull() || ground_.devicePixelRatio() != ratio) {
        ground_ = QPixmap(QSize(static_cast<int>(std::lround(width() * ratio)),
                                static_cast<int>(std::lround(height() * ratio))));
        ground_.setDevicePixelRatio(ratio);
        QPainter painter(&ground_);
        paintGround(painter, QRectF(rect()), frame_, content_, look_);
        groundMarks_ = groundMarks(content_);
    }
    return ground_;
}

const QRegion& StereogramView::highlightAreaOf(int operation) {
    const auto index = static_cast<std::size_t>(operation);
    if (index >= areas_.size()) {
        areas_.resize(index + 1);
    }
    if (!areas_[index]) {
        areas_[index] = highlightArea(frame_, content_, operation);
    }
    return *areas_[index];
}

void StereogramView::forgetAreas() {
    areas_.clear();
    label_.reset();
}

void StereogramView::paintEvent(QPaintEvent* event) {
    const QPixmap& paper = ground();
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), paper);
    const QColor lit = palette().color(QPalette::Highlight);
    if (highlight_) {
        paintHighlightedElement(painter, frame_, content_, *highlight_, lit);
    }
    if (!label_) {
        label_ = vectorLabel(frame_, content_, look_);
    }
    paintMarks(painter, frame_, content_, look_, *label_, &event->region());
    if (highlight_) {
        paintHighlightedImage(painter, frame_, content_, *highlight_, lit);
    }
    if (!motion_.empty()) {
        paintMotion(painter, frame_, motion_, palette().color(QPalette::Highlight));
    }
    if (hasFocus()) {
        drawFocusMark(painter, rect(), palette());
    }
}

void StereogramView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    frame_ = frameIn(QRectF(rect()));
    ground_ = QPixmap();
    forgetAreas();
}

double StereogramView::pickReach() const {
    return std::max(kPickReach, frame_.radius > 0 ? kPickPixels / frame_.radius : 0);
}

void StereogramView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<int> near = view::stereogram::pickOperation(
        content_.marks(), frame_.pageOf(event->position()), pickReach());
    if (pointed_ != near) {
        pointed_ = near;
        emit operationPointed(near);
    }
}

void StereogramView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointed_.reset();
    emit pointerLeft();
}

void StereogramView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void StereogramView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    emit focusLeft();
}

// Shift+F10 and, where the platform makes no menu of it, the Menu key open the menu at the
// centre, as the picture's do.
void StereogramView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu ||
        event->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
        emit contextMenuAsked(rect().center());
        return;
    }
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        emit stepAsked(event->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void StereogramView::contextMenuEvent(QContextMenuEvent* event) {
    emit contextMenuAsked(event->reason() == QContextMenuEvent::Mouse ? event->pos()
                                                                      : rect().center());
}

}  // namespace ui

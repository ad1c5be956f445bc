#include "ui/toolkit/caption_fit.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double kNarrowestScale = 0.55;
constexpr double kNormalScale = 1.0;

double widestLine(const QFont& font, const QString& caption) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : caption.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

}  // namespace

double captionScale(const QFont& font, const QString& caption, int room) {
    const double width = widestLine(font, caption);
    if (room <= 0 || width <= room) {
        return kNormalScale;
    }
    return std::max(kNarrowestScale, room / width);
}

void drawNarrowed(QPainter& painter, const QRect& room, double scale,
                  const std::function<void(const QRect&)>& draw) {
    painter.save();
    painter.translate(room.left(), 0);
    painter.scale(scale, 1);
    const int narrowedWidth = static_cast<int>(std::ceil(room.width() / scale));
    draw(QRect(0, room.top(), narrowedWidth, room.height()));
    painter.restore();
}

CaptionFit::CaptionFit(QWidget* widget, std::function<QString()> caption, std::function<int()> room)
    : QObject(widget), widget_(widget), caption_(std::move(caption)), room_(std::move(room)) {
    widget_->installEventFilter(this);
}

void CaptionFit::refit() {
    if (widget_->isVisible()) {
        fitNow();
    } else {
        pending_ = true;
    }
}

bool CaptionFit::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
        refit();
    } else if (event->type() == QEvent::Show && pending_) {
        fitNow();
    }
    return false;
}

void CaptionFit::fitNow() {
    pending_ = false;
    const double scale = captionScale(widget_->font(), caption_(), room_());
    if (scale != scale_) {
        scale_ = scale;
        widget_->update();
    }
}

}  // namespace ui

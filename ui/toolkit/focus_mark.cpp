#include "ui/toolkit/focus_mark.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>

namespace ui {
namespace {

constexpr int kMarkPixels = 2;

}  // namespace

void drawFocusMark(QPainter& painter, const QRect& rect, const QPalette& palette) {
    painter.save();
    QPen pen(palette.color(QPalette::Highlight), kMarkPixels);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int inset = kMarkPixels / 2;
    painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

}  // namespace ui

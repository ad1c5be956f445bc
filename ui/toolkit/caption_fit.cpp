#include "ui/toolkit/caption_fit.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace ui {
namespace {

constexpr int kNarrowestStretch = 55;
constexpr int kNormalStretch = 100;

int widestLine(const QFont& font, const QString& caption) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : caption.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

}  // namespace

void fitCaptionWidth(QWidget* widget, const QString& caption, int room) {
    QFont font = widget->font();
    font.setStretch(kNormalStretch);
    // Hinting makes the width uneven in the stretch, so narrow step by step.
    while (room > 0 && font.stretch() > kNarrowestStretch && widestLine(font, caption) > room) {
        font.setStretch(font.stretch() - 1);
    }
    widget->setFont(font);
}

}  // namespace ui

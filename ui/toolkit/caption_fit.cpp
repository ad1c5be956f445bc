#include "ui/toolkit/caption_fit.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace ui {
namespace {

constexpr int kNarrowestStretch = 55;
constexpr int kNormalStretch = 100;
// Narrowed text runs a little wider than its proportional share, mostly under hinting; a guess
// this far below the proportional stretch lands on the answer or just above it.
constexpr int kGuessBelowProportional = 1;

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
    const int normalWidth = widestLine(font, caption);
    if (room > 0 && normalWidth > room) {
        // Every stretch tried loads a font of its own, which is slow; the width grows with the
        // stretch, though unevenly, so walk from a guess to where one step wider no longer fits.
        auto fits = [&font, &caption, room](int stretch) {
            font.setStretch(stretch);
            return widestLine(font, caption) <= room;
        };
        int stretch = std::clamp(kNormalStretch * room / normalWidth - kGuessBelowProportional,
                                 kNarrowestStretch, kNormalStretch - 1);
        while (stretch > kNarrowestStretch && !fits(stretch)) {
            --stretch;
        }
        while (stretch + 1 < kNormalStretch && fits(stretch + 1)) {
            ++stretch;
        }
        font.setStretch(stretch);
    }
    widget->setFont(font);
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
    if (event->type() == QEvent::Resize) {
        refit();
    } else if (event->type() == QEvent::Show && pending_) {
        fitNow();
    }
    return false;
}

void CaptionFit::fitNow() {
    pending_ = false;
    fitCaptionWidth(widget_, caption_(), room_());
}

}  // namespace ui

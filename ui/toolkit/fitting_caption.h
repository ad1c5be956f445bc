// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWidget>

#include "ui/look/caption_fit.h"

namespace ui {

// The style's parts of one kind of button around its caption.
struct CaptionParts {
    QStyle::SubElement room;
    QStyle::ControlElement caption;
    QStyle::SubElement focusFrame;
};

// A button of Qt's (a push button, a check box) that draws a caption wider than its room
// narrower, or smaller, so that it shows whole: the style's own parts, with only the caption
// fitted.
template <class QtButton, CaptionParts kParts>
class FittingCaption : public QtButton {
public:
    // `flags` are the text flags the caption is drawn with (Qt::TextShowMnemonic for an "&").
    explicit FittingCaption(QWidget* parent, int flags = 0)
        : QtButton(parent),
          fit_(new CaptionFit(
              this, [this] { return this->text(); }, [this] { return captionRoom(); }, flags)) {}

    CaptionFit& fit() const { return *fit_; }

    int captionRoom() const {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        return this->style()->subElementRect(kParts.room, &option, this).width();
    }

protected:
    // What the caption lies on, as the style draws it: the box, the bevel.
    virtual void drawBeneathCaption(QStylePainter& painter,
                                    const QStyleOptionButton& option) const = 0;

    void paintEvent(QPaintEvent* event) override {
        if (fit_->fitsAsItIs()) {
            QtButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        drawBeneathCaption(painter, option);
        QStyleOptionButton caption = option;
        const QRect room = this->style()->subElementRect(kParts.room, &option, this);
        painter.setFont(fit_->font());
        caption.fontMetrics = painter.fontMetrics();
        drawNarrowed(painter, room, fit_->scale(), [&painter, &caption](const QRect& narrowed) {
            caption.rect = narrowed;
            painter.drawControl(kParts.caption, caption);
        });
        if (option.state & QStyle::State_HasFocus) {
            // The style frames the whole caption up to the edge, which the narrowed one reaches.
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = this->style()->subElementRect(kParts.focusFrame, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    CaptionFit* fit_;
};

}  // namespace ui

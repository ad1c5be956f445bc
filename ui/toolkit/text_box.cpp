// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit/text_box.h"

#include <QStyle>

namespace ui {
namespace {

// A line edit keeps this many pixels between its frame and its text, whatever its margins.
constexpr int kTextSideMargin = 2;
// More than an orbit's box texts, few enough that what the user types cannot pile up.
constexpr qsizetype kRememberedAdvances = 64;

}  // namespace

TextBox::TextBox(Window& window, const std::string& name) : ControlOf(window, name) {
    // The default side margins leave a large font no room in a one-cell box.
    widget()->setTextMargins(0, 0, 0, 0);
    widget()->setContentsMargins(0, 0, 0, 0);
    // Typing, moving the cursor or selecting all tell the box it may show something else now.
    const auto disturb = [this] {
        disturbed_ = true;
        if (whenDisturbed_) {
            whenDisturbed_();
        }
    };
    QObject::connect(widget(), &QLineEdit::textChanged, widget(), disturb);
    QObject::connect(widget(), &QLineEdit::cursorPositionChanged, widget(), disturb);
    QObject::connect(widget(), &QLineEdit::selectionChanged, widget(), disturb);
    QObject::connect(widget(), &QLineEdit::textChanged, widget(), [this] { updateTip(); });
    QObject::connect(widget(), &QLineEdit::textEdited, widget(), [this] { setNote({}); });
}

std::string TextBox::text() const {
    return widget()->text().toStdString();
}

void TextBox::setText(const std::string& text) {
    if (text == written_ && !disturbed_) {
        return;
    }
    if (text != written_) {
        written_ = text;
        writtenText_ = QString::fromStdString(text);
    }
    QLineEdit* edit = widget();
    if (edit->text() != writtenText_) {
        edit->setText(writtenText_);
    }
    // The cursor at the start, nothing selected: the box shows the beginning of the text.
    if (edit->cursorPosition() != 0 || edit->hasSelectedText()) {
        edit->setCursorPosition(0);
    }
    disturbed_ = false;
}

void TextBox::setCentred() {
    widget()->setAlignment(Qt::AlignCenter);
}

void TextBox::setReadOnly(bool readOnly) {
    widget()->setReadOnly(readOnly);
}

void TextBox::setNote(const std::string& note) {
    if (note != note_) {
        note_ = note;
        updateTip();
    }
}

void TextBox::updateTip() {
    const QLineEdit* edit = widget();
    const int frame = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                          : 0;
    const int room = edit->width() - 2 * (frame + kTextSideMargin);
    const QString text = edit->text();
    QString tip = advanceOf(text) > room ? text : QString();
    if (!note_.empty()) {
        tip += (tip.isEmpty() ? "" : "\n") + QString::fromStdString(note_);
    }
    if (tip != edit->toolTip()) {
        widget()->setToolTip(tip);
    }
}

int TextBox::advanceOf(const QString& text) {
    if (widget()->font() != measuredFont_) {
        measuredFont_ = widget()->font();
        advances_.clear();
    }
    const auto known = advances_.constFind(text);
    if (known != advances_.cend()) {
        return *known;
    }
    if (advances_.size() >= kRememberedAdvances) {
        advances_.clear();
    }
    const int advance = widget()->fontMetrics().horizontalAdvance(text);
    advances_.insert(text, advance);
    return advance;
}

}  // namespace ui

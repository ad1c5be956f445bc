// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>
#include <utility>

#include "ui/toolkit/control.h"
#include "ui/toolkit/text_box_edit.h"
#include "ui/toolkit/text_control.h"

namespace ui {

// A single-line, editable text box; without the focus it shows the beginning of its text.
class TextBox : public ControlOf<TextBoxEdit, TextControl> {
public:
    // Return or Enter while the box has the focus.
    static constexpr auto enterPressed = &QLineEdit::returnPressed;

    TextBox(Window& window, const std::string& name);

    // The current text as typed.
    std::string text() const;
    // A text wider than the box shows its beginning. The box is rewritten, and repainted, only
    // where what it shows differs: its text, or a cursor or selection the user left in it.
    void setText(const std::string& text) override;
    // Called each time the box may come to show other than the text last written as written:
    // a text typed, a cursor moved or a selection made in it, its own writes included.
    void setWhenDisturbed(std::function<void()> whenDisturbed) {
        whenDisturbed_ = std::move(whenDisturbed);
    }
    void setCentred() override;
    // A box for output only: its text can be selected and copied but not changed.
    void setReadOnly(bool readOnly);
    // A remark on what the text means, shown in the box's tip until the user edits the text.
    void setNote(const std::string& note);

private:
    // The tip shows the whole text where it is wider than the box, and the note.
    void updateTip();
    // The width of a text in the box's font, remembered: the boxes show few different texts.
    int advanceOf(const QString& text);

    std::string note_;
    QFont measuredFont_;
    QHash<QString, int> advances_;
    // The last text written, kept beside its Qt form so that writing it again converts nothing.
    std::string written_;
    QString writtenText_;
    // Whether the text, cursor or selection may have changed since that write.
    bool disturbed_ = false;
    std::function<void()> whenDisturbed_;
};

}  // namespace ui

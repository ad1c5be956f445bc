// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "ui/picture/picture_writer.h"

class QWidget;

namespace ui {

// "Save … As": asks where to save a drawing, refuses a name that cannot hold a picture with its
// reason and asks again starting from it, then writes the file and says so when it cannot. Each
// save starts from where the last one went.
class PictureSaving {
    Q_DECLARE_TR_FUNCTIONS(PictureSaving)

public:
    // Asks where to save, starting from the name given; nothing when the user cancels.
    using AskPath = std::function<std::optional<std::string>(const std::string& suggested)>;

    // The Save dialog and the messages are `parent`'s and titled `title`; the dialog first
    // suggests `firstName` in the user's pictures folder.
    PictureSaving(QWidget* parent, const QString& title, const QString& firstName);

    // Writes what `drawing` makes, a PNG at `scale` device pixels to a logical one; nothing is
    // drawn when the user cancels.
    void save(const std::function<PictureDrawing()>& drawing, double scale);

    // Something else in the Save dialog's place, as a test's answers.
    void setAskPath(AskPath ask) { askPath_ = std::move(ask); }

private:
    QWidget* parent_;
    QString title_;
    AskPath askPath_;
    std::string lastPath_;
};

}  // namespace ui

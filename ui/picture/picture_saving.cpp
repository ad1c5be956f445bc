// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/picture_saving.h"

#include <QMessageBox>

#include "ui/picture/picture_file_dialog.h"
#include "ui/picture/picture_format.h"

namespace ui {

PictureSaving::PictureSaving(QWidget* parent, const QString& title, const QString& firstName)
    : parent_(parent), title_(title) {
    askPath_ = [parent, title, firstName](const std::string& suggested) {
        return askPictureFile(parent, suggested, title, firstName);
    };
}

void PictureSaving::save(const std::function<PictureDrawing()>& drawing, double scale) {
    std::optional<std::string> path = askPath_(lastPath_);
    while (path) {
        const std::optional<QString> problem = pictureNameProblem(QString::fromStdString(*path));
        if (!problem) {
            break;
        }
        QMessageBox::warning(
            parent_, title_,
            tr("%1 cannot be saved: %2").arg(QString::fromStdString(*path), *problem));
        path = askPath_(*path);
    }
    if (!path) {
        return;
    }
    lastPath_ = *path;
    if (const auto error = writePicture(drawing(), *path, scale)) {
        QMessageBox::warning(parent_, title_, QString::fromStdString(*error));
    }
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/picture_file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "ui/picture/picture_format.h"

namespace ui {
namespace {

QString filterOf(const PictureFormatName& type) {
    return QString("%1 (*.%2)")
        .arg(QCoreApplication::translate("PictureFormat", type.description), type.extension);
}

QString firstSuggestion(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(name);
}

}  // namespace

std::optional<std::string> askPictureFile(QWidget* parent, const std::string& suggested,
                                          const QString& title, const QString& firstName) {
    const QString start =
        suggested.empty() ? firstSuggestion(firstName) : QString::fromStdString(suggested);
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const PictureFormatName& type : kPictureFormats) {
        filters.append(filterOf(type));
    }
    dialog.setNameFilters(filters);
    const QString startExtension = QFileInfo(start).suffix().toLower();
    for (const PictureFormatName& type : kPictureFormats) {
        if (startExtension == QLatin1String(type.extension)) {
            dialog.selectNameFilter(filterOf(type));
            dialog.setDefaultSuffix(type.extension);
        }
    }
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filters](const QString& filter) {
                         const auto at = filters.indexOf(filter);
                         if (at >= 0) {
                             dialog.setDefaultSuffix(kPictureFormats[at].extension);
                         }
                     });
    dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace ui

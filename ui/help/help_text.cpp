// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_text.h"

#include <QFile>
#include <QRegularExpression>

#include "ui/language/user_language.h"

namespace ui {
namespace {

constexpr char kHelpResource[] = ":/help/help.md";
// The help of a language, by its code: ":/help/help_de.md".
constexpr char kLanguageHelpResource[] = ":/help/help_%1.md";

QString resourceText(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

QString shownMarkers(const QString& markdown) {
    // A caption stands in quotes, "Fix &F" or „Fix &F“; "&&" is a plain "&".
    static const QRegularExpression quoted(QStringLiteral("\"[^\"\\n]*\"|„[^“\\n]*“"));
    static const QRegularExpression marker(QStringLiteral("(?<!&)&([^&\\s])"));
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& caption : quoted.globalMatch(markdown)) {
        QString text = caption.captured();
        text.replace(marker, QStringLiteral("<u>\\1</u>")).replace("&&", "&");
        shown += markdown.mid(from, caption.capturedStart() - from) + text;
        from = caption.capturedEnd();
    }
    return shown + markdown.mid(from);
}

QString helpMarkdown() {
    const QString language = userLanguageCode();
    QString markdown;
    if (!language.isEmpty()) {
        markdown = resourceText(QString::fromLatin1(kLanguageHelpResource).arg(language));
    }
    if (markdown.isEmpty()) {
        markdown = resourceText(kHelpResource);
    }
    return shownMarkers(markdown);
}

}  // namespace ui

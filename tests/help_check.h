// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <cmath>
#include <numbers>
#include <optional>

#include "scene_fixture.h"
#include "model/colour.h"
#include "model/operation_table.h"
#include "model/scene_state.h"
#include "ui/help/help_window.h"
#include "ui/language/user_language.h"
#include "ui/window/form1.h"

// What the help shows in each language, checked alike for all.
namespace help_check {

inline QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The help's Markdown with each underlined letter written back as the caption's marker, as the
// README and the languages' help write the captions.
inline QString withMarkers(QString markdown) {
    static const QRegularExpression underlined("<u>(.)</u>");
    return markdown.replace(underlined, "&\\1");
}

// A menu item as the user reads it: without the marker of its Alt key.
inline QString shownText(const QAction* action) {
    QString text = action->text();
    return text.remove(QRegularExpression("&(?!&)")).replace("&&", "&");
}

// The items of the picture's menu, with the submenu's title, and of the stereogram's menu.
inline QStringList menuItems(ui::Form1& form) {
    QStringList items;
    const QList<QAction*> actions =
        form.PictureMNU().actions() + form.stereogramWindow()->menu().actions();
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            items << shownText(action);
        }
    }
    return items;
}

// The text's sections, each from its "## " heading to the next.
inline QStringList sectionsOf(const QString& markdown) {
    QStringList sections = ('\n' + markdown).split("\n## ", Qt::SkipEmptyParts);
    for (QString& section : sections) {
        section.prepend("## ");
    }
    return sections;
}

inline QString headingOf(const QString& section) {
    return section.section('\n', 0, 0).mid(3);
}

// The colour the table gives entries of this sign pattern ("+ - +"), among the 48 operations.
inline std::optional<QString> colourOfSigns(const model::SceneState& scene,
                                            const QString& pattern) {
    const QStringList signs = pattern.split(' ');
    for (int entry = 0; entry < kCubicFirstPole; ++entry) {
        bool same = true;
        for (int row = 0; row < model::kDimensions; ++row) {
            double element = 0;
            for (int column = 0; column < model::kDimensions; ++column) {
                element += scene.OpMatrix[entry][model::kDimensions * row + column];
            }
            same = same && signs.value(row) == (element > 0 ? "+" : "-");
        }
        if (same) {
            const model::Rgb& rgb = scene.PointColor[entry];
            return QColor(static_cast<int>(rgb[0]), static_cast<int>(rgb[1]),
                          static_cast<int>(rgb[2]))
                .name();
        }
    }
    return std::nullopt;
}

// The help of the window, in the language the program speaks: its sections word for word those of
// `source` under these headings, every item of the picture's and the stereogram's menus as the
// menus show them, and the captions' Alt keys as the buttons show them, underlined.
inline void checkHelp(ui::Form1& form, const QString& source, const QStringList& headings,
                      const QString& title) {
    form.ShowStereogramMNU().setChecked(true);
    form.HelpMNU().trigger();
    const ui::HelpWindow* help = form.helpWindow();
    QVERIFY(help != nullptr);
    QCOMPARE(help->windowTitle(), title);

    QStringList shownHeadings;
    for (const QString& section : sectionsOf(help->markdown())) {
        shownHeadings << headingOf(section);
        QVERIFY2(fileText(source).contains(withMarkers(section)), qPrintable(shownHeadings.last()));
    }
    QCOMPARE(shownHeadings, headings);

    const QString shown = help->browser().toPlainText();
    for (const QString& item : menuItems(form)) {
        QVERIFY2(shown.contains(item), qPrintable(item));
    }
    QVERIFY2(!shown.contains('&'), qPrintable(shown));
    QTextCursor fix = help->browser().document()->find("Fix F");
    QVERIFY(!fix.isNull());
    QVERIFY(fix.charFormat().fontUnderline());  // at the selection's end: the F
    fix.setPosition(fix.selectionStart() + 1);
    QVERIFY(!fix.charFormat().fontUnderline());
}

// The colour the hexagonal table gives the operations that turn a1 by these degrees and keep c
// or turn it over, worked out from their matrices.
inline std::optional<QString> colourOfTurn(int degrees, bool cKept) {
    const model::SceneState scene = sceneWithOrbit({2, 5, 1}, model::hexagonalAxes());
    std::optional<QString> colour;
    for (int entry = 0; entry < model::firstPoleEntry(scene); ++entry) {
        const model::Matrix& w = scene.OpMatrix[entry];
        // The image of a1 = (1, 0) along a1 and a2 = (-1/2, sqrt(3)/2).
        const double x = w[0] - w[3] / 2;
        const double y = w[3] * std::sqrt(3.0) / 2;
        const int turn = static_cast<int>(std::lround(std::atan2(y, x) * 180 / std::numbers::pi));
        if ((turn + 360) % 360 != degrees || (w[8] > 0) != cKept) {
            continue;
        }
        const model::Rgb& rgb = scene.PointColor[entry];
        const QString name =
            QColor(static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2]))
                .name();
        if (colour && *colour != name) {
            return QString("two colours");
        }
        colour = name;
    }
    return colour;
}

// Each colour the help's legends name is the one the program gives that sign pattern, or in
// hexagonal axes that turn of a1 and c kept or turned over; `poles` are the legend's words for
// the poles' row, `kept` its word for c kept.
inline void checkColourLegend(const model::SceneState& scene, const QString& markdown,
                              const QString& poles, const QString& kept) {
    const QRegularExpression row(R"(^\| [^,|]+, (#[0-9a-f]{6}) \| (.+) \|$)",
                                 QRegularExpression::MultilineOption);
    const QRegularExpression turnRow(R"(^(\d+)° \| (.+)$)");
    int rows = 0;
    for (const QRegularExpressionMatch& match : row.globalMatch(markdown)) {
        const QString colour = match.captured(1);
        const QString signs = match.captured(2);
        ++rows;
        if (const QRegularExpressionMatch turn = turnRow.match(signs); turn.hasMatch()) {
            QCOMPARE(colourOfTurn(turn.captured(1).toInt(), turn.captured(2) == kept),
                     std::optional<QString>(colour));
        } else if (signs == poles) {
            for (int pole = kCubicFirstPole; pole < model::kMostEntries; ++pole) {
                const model::Rgb& rgb = scene.PointColor[pole];
                QCOMPARE(QColor(static_cast<int>(rgb[0]), static_cast<int>(rgb[1]),
                                static_cast<int>(rgb[2]))
                             .name(),
                         colour);
            }
        } else {
            QCOMPARE(colourOfSigns(scene, signs), std::optional<QString>(colour));
        }
    }
    QCOMPARE(rows, 9 + 12);
}

}  // namespace help_check

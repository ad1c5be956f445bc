// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include "form_fixture.h"
#include "model/colour.h"
#include "model/operation_table.h"
#include "scene_fixture.h"
#include "ui/help/help_text.h"
#include "ui/help/help_window.h"

namespace {

QString readme() {
    QFile file(TESSIVANE_README);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text's sections, each from its "## " heading to the next.
QStringList sectionsOf(const QString& markdown) {
    QStringList sections = ('\n' + markdown).split("\n## ", Qt::SkipEmptyParts);
    for (QString& section : sections) {
        section.prepend("## ");
    }
    return sections;
}

QString headingOf(const QString& section) {
    return section.section('\n', 0, 0).mid(3);
}

// The colour the table gives entries of this sign pattern ("+ - +"), among the 48 operations.
std::optional<QString> colourOfSigns(const model::SceneState& scene, const QString& pattern) {
    const QStringList signs = pattern.split(' ');
    for (int entry = 0; entry < model::kFirstPoleEntry; ++entry) {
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

}  // namespace

// The help and the About box, as every desktop program has them.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
        QVERIFY(activate(*form_));
    }

    void cleanup() { form_.reset(); }

    void helpOpens_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("F1 in an input box") << "F1";
        QTest::newRow("the picture's menu") << "menu";
    }

    // The help shows the README's sections on the colours, the controls and the keys, word for
    // word, rendered; asked for again, the same window comes back.
    void helpOpens() {
        QFETCH(QString, how);
        QCOMPARE(form_->helpWindow(), nullptr);
        const auto ask = [this, &how] {
            if (how == "F1") {
                form_->inXYZ()[1].widget()->setFocus();
                QTest::keyClick(form_->inXYZ()[1].widget(), Qt::Key_F1);
            } else {
                form_->HelpMNU().trigger();
            }
        };
        ask();
        const ui::HelpWindow* help = form_->helpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        const QStringList sections = sectionsOf(help->markdown());
        QStringList headings;
        for (const QString& section : sections) {
            headings.append(headingOf(section));
            QVERIFY2(readme().contains(section), qPrintable(headings.last()));
        }
        QCOMPARE(headings, (QStringList{"Colours", "Controls", "Keys"}));
        // Rendered, not shown as Markdown.
        const QString shown = help->browser().toPlainText();
        QVERIFY(shown.contains("Zoom to Fit"));
        QVERIFY(!shown.contains("|---|") && !shown.contains("## "));
        ask();
        QCOMPARE(form_->helpWindow(), help);
    }

    // Each colour the legend names is the one the program gives that sign pattern.
    void colourLegendIsTheProgramsOwn() {
        const model::SceneState scene = loadedScene();
        const QRegularExpression row(R"(^\| [a-z ]+, (#[0-9a-f]{6}) \| (.+) \|$)",
                                     QRegularExpression::MultilineOption);
        int rows = 0;
        for (const QRegularExpressionMatch& match : row.globalMatch(ui::helpMarkdown())) {
            const QString colour = match.captured(1);
            const QString signs = match.captured(2);
            ++rows;
            if (signs == "the six pole points") {
                for (int pole = model::kFirstPoleEntry; pole < model::kPointCount; ++pole) {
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
        QCOMPARE(rows, model::kSignBlocks + 1);
    }

    // About names the program, its version, what it does and its licence.
    void aboutTellsVersionAndLicence() {
        QString title;
        QString text;
        QTimer::singleShot(0, [&title, &text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->close();
            }
        });
        form_->AboutMNU().trigger();
        QCOMPARE(title, QString("About Tessivane"));
        QVERIFY2(text.contains(QString("Tessivane %1").arg(TESSIVANE_VERSION)), qPrintable(text));
        QVERIFY2(text.contains("GPL-3.0-or-later"), qPrintable(text));
        QVERIFY2(text.contains("symmetries of the cube"), qPrintable(text));
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"

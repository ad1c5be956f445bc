// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMessageBox>
#include <QTextBrowser>
#include <QtTest>

#include "form_fixture.h"
#include "help_check.h"
#include "scene_fixture.h"
#include "ui/help/help_text.h"
#include "ui/help/help_window.h"

// The help and the About box, as every desktop program has them.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openActiveWindow(form_)); }

    void cleanup() { form_.reset(); }

    void helpOpens_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("F1 in an input box") << "F1";
        QTest::newRow("the picture's menu") << "menu";
    }

    // The help opens by F1 and from the menu, rendered, not shown as Markdown; asked for again,
    // the same window comes back.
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
        const QString shown = help->browser().toPlainText();
        QVERIFY(shown.contains("Zoom to Fit"));
        QVERIFY(!shown.contains("|---|") && !shown.contains("## "));
        ask();
        QCOMPARE(form_->helpWindow(), help);
    }

    // The English help is the README's own sections, as checkHelp() tells.
    void helpIsTheReadmes() {
        help_check::checkHelp(*form_, TESSIVANE_README, {"Colours", "Controls", "Keys"},
                              "Tessivane Help");
    }

    // Each colour the legend names is the one the program gives that sign pattern.
    void colourLegendIsTheProgramsOwn() {
        help_check::checkColourLegend(loadedScene(), ui::helpMarkdown(), "the six pole points",
                                      "kept");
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

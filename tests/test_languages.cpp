// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QXmlStreamReader>
#include <QtTest>

#include "form_fixture.h"
#include "help_check.h"
#include "model/entry_description.h"
#include "run_program.h"
#include "scene_fixture.h"
#include "ui/help/help_text.h"
#include "ui/language/user_language.h"
#include "ui/stereogram/stereogram_window.h"
#include "ui/window/form1.h"

namespace {

QString words(int entry) {
    return QString::fromStdString(model::describeEntry(loadedScene(), entry).words);
}

// The program speaks German from now on, as if the environment had named it.
void speakGerman() {
    qputenv("LANGUAGE", "de");
    ui::loadUserLanguage();
    ui::installUserLanguage(*QCoreApplication::instance());
}

// The English texts of the catalogue that German writes otherwise, each as a pattern that its
// placeholders match anything in.
QList<QRegularExpression> englishTexts(const QString& catalogue) {
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<QRegularExpression> texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            if (xml.readElementText() != source) {
                const QString pattern =
                    QRegularExpression::escape(source).replace(QRegularExpression("%\\d"), ".*");
                texts << QRegularExpression('^' + pattern + '$');
            }
        } else if (!xml.isStartElement()) {
            xml.readNext();
        }
    }
    return texts;
}

// Every text a widget shows or tells: its title, tips and accessible words, its caption, the
// items of its actions and menus, and of a list it offers, each line and each part between
// " · " on its own.
QStringList textsOf(const QWidget& widget) {
    QStringList texts{widget.windowTitle(), widget.toolTip(), widget.accessibleName(),
                      widget.accessibleDescription()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        texts << button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        texts << label->text();
    }
    if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
        texts << menu->title();
    }
    for (const QAction* action : widget.actions()) {
        texts << action->text() << action->toolTip();
        if (action->menu() != nullptr) {
            texts += textsOf(*action->menu());
        }
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        for (int row = 0; row < list->count(); ++row) {
            for (int column = 0; column < list->model()->columnCount(); ++column) {
                const QModelIndex item = list->model()->index(row, column);
                texts << item.data(Qt::DisplayRole).toString()
                      << item.data(Qt::ToolTipRole).toString();
            }
        }
    }
    QStringList parts;
    for (const QString& text : texts) {
        for (const QString& line : text.split(QRegularExpression("\\n|<br>"))) {
            parts += line.split(QString::fromUtf8(" \u00b7 "));
        }
    }
    return parts;
}

}  // namespace

// The program speaks the language the environment names: its command line, its menus and the
// words of the model, with the crystallographers' terms.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // Before any application object: the help and a refusal of the real program.
    void commandLineSpeaksGerman_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::newRow("LANGUAGE") << "LANGUAGE"
                                  << "de";
        QTest::newRow("LANG") << "LANG"
                              << "de_DE.UTF-8";
    }

    void commandLineSpeaksGerman() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QProcessEnvironment environment = environmentWithoutDisplay();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            environment.remove(name);
        }
        environment.insert(variable, value);
        const ProgramRun help = runProgram({"--help"}, environment);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith("Aufruf: tessivane [Optionen] [X Y Z]\n"),
                 qPrintable(help.out));
        QVERIFY(help.out.contains("Diese Hilfe zeigen und beenden."));
        const ProgramRun refused = runProgram({"--zoom", "500"}, environment);
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.err.section('\n', 0, 0),
                 QString("tessivane: --zoom nimmt eine ganze Zahl von -1000 bis 100 oder 'fit', "
                         "nicht '500'"));
    }

    void textOutputsAreTheSameInEveryLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("the groups, with their orientation") << QStringList{"--groups"};
        QTest::newRow("a group's positions") << QStringList{"--group", "2.mm", "--positions"};
        QTest::newRow("the table under a group")
            << QStringList{"--group", "-3m", "--table", "--poles", "2", "100", "1"};
    }

    // Scripts read the tab-separated outputs: a German user gets the English words, where
    // --help and the refusals speak German.
    void textOutputsAreTheSameInEveryLanguage() {
        QFETCH(QStringList, arguments);
        QProcessEnvironment german = environmentWithoutDisplay();
        german.insert("LANGUAGE", "de");
        QProcessEnvironment english = environmentWithoutDisplay();
        english.insert("LANGUAGE", "en");
        const ProgramRun inGerman = runProgram(arguments, german);
        QCOMPARE(inGerman.exitCode, 0);
        QVERIFY(!inGerman.out.isEmpty());
        QCOMPARE(inGerman.out, runProgram(arguments, english).out);
    }

    // In the window: Qt's translator for tr(), the model's hook for its words.
    void windowAndModelSpeakGerman() {
        QCOMPARE(words(9), QString("rotation by 180° about [0 1 1]"));
        qputenv("LANGUAGE", "de");
        ui::loadUserLanguage();
        ui::installUserLanguage(*QCoreApplication::instance());
        QCOMPARE(words(9), QString("Drehung um 180° um [0 1 1]"));
        QCOMPARE(words(3), QString("Spiegelung an der Ebene x,y,y"));
        QCOMPARE(words(0), QString("Identität"));
        QCOMPARE(words(42), QString("Inversion am Ursprung"));
        QVERIFY(words(7).startsWith("Drehinversion"));
        ui::Form1 form;
        QCOMPARE(form.SavePictureMNU().text(), QString("Bild &speichern unter…"));
        QCOMPARE(form.ShowStereogramMNU().text(), QString("S&tereogramm zeigen"));
        // A class of Qt's meta-objects looks its texts up under its name with the namespace.
        const ui::StereogramWindow stereogram(nullptr);
        QCOMPARE(stereogram.windowTitle(), QString("Stereogramm"));
    }

    // The stereogram's window has its title and its menu in German, as the main window has.
    void stereogramSpeaksGerman() {
        speakGerman();
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        form.ShowStereogramMNU().setChecked(true);
        ui::StereogramWindow& stereogram = *form.stereogramWindow();
        QCOMPARE(stereogram.windowTitle(), QString("Stereogramm: m-3m"));
        QStringList items;
        for (const QAction* action : stereogram.menu().actions()) {
            items << action->text();
        }
        QCOMPARE(items,
                 (QStringList{"Stereogramm &speichern unter…", "Stereogramm &kopieren", "",
                              "Symmetrie&elemente zeigen", "Nach V&orzeichenmuster färben"}));
    }

    // The help is German, cut from its own file as the English one is from the README.
    void helpSpeaksGerman() {
        speakGerman();
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        help_check::checkHelp(form, TESSIVANE_GERMAN_HELP, {"Farben", "Bedienelemente", "Tasten"},
                              "Hilfe zu Tessivane");
        help_check::checkColourLegend(loadedScene(), ui::helpMarkdown(), "die sechs Polpunkte",
                                      "bleibt");
    }

    // No text of the catalogue reaches a German user in English: not in either window, their
    // menus, the chooser's list, the tip or the help's title, with an entry inspected.
    void noEnglishTextReachesAGermanUser() {
        speakGerman();
        const QList<QRegularExpression> english = englishTexts(TESSIVANE_GERMAN_CATALOGUE);
        QVERIFY(english.size() > 100);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QVERIFY(activate(form));
        form.ShowStereogramMNU().setChecked(true);
        form.HelpMNU().trigger();
        form.PointGroupCMB().count();  // the list, filled when first used
        form.Pic1().widget()->setFocus();
        QTest::keyClick(form.Pic1().widget(), Qt::Key_PageDown);
        QVERIFY(form.pointTipShown());
        QStringList shown;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            shown += textsOf(*window);
            for (const QWidget* widget : window->findChildren<QWidget*>()) {
                shown += textsOf(*widget);
            }
        }
        QVERIFY(shown.contains("Bild &kopieren"));  // the menus are looked at
        for (const QString& text : shown) {
            for (const QRegularExpression& source : english) {
                QVERIFY2(!source.match(text).hasMatch(),
                         qPrintable(text + " is the English " + source.pattern()));
            }
        }
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"

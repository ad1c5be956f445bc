// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QtTest>

#include "model/entry_description.h"
#include "run_program.h"
#include "scene_fixture.h"
#include "ui/language/user_language.h"
#include "ui/stereogram/stereogram_window.h"
#include "ui/window/form1.h"

namespace {

QString words(int entry) {
    return QString::fromStdString(model::describeEntry(loadedScene(), entry).words);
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
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "run_program.h"

namespace {

// An option as "-h, --help" or "--zoom V": its names, then the name of its value.
QString optionOf(const QString& text) {
    static const QRegularExpression name("(?<![\\w-])--?[a-z][a-z-]*");
    static const QRegularExpression value("\\b[A-Z]+\\b");
    QStringList names;
    for (const QRegularExpressionMatch& match : name.globalMatch(text)) {
        names << match.captured();
    }
    const QString valueName = value.match(text).captured();
    return names.join(", ") + (valueName.isEmpty() ? QString() : ' ' + valueName);
}

// The tags of the OPTIONS section: the line after each .TP, its dashes unescaped.
QStringList manualPageOptions(const QString& page) {
    const QStringList lines = page.split('\n');
    QStringList options;
    bool inOptions = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(".SH")) {
            inOptions = lines[i] == ".SH OPTIONS";
        } else if (inOptions && lines[i] == ".TP" && i + 1 < lines.size()) {
            QString tag = lines[i + 1];
            options << optionOf(tag.remove(QRegularExpression("^\\.\\w+ ")).replace("\\-", "-"));
        }
    }
    return options;
}

// The options that --help lists: each starts a line two spaces in; its description follows
// after two spaces more, and wrapped descriptions are further in.
QStringList helpOptions(const QString& help) {
    const QString section = help.section("\nOptions:\n", 1).section("\n\n", 0, 0);
    QStringList options;
    for (const QString& line : section.split('\n')) {
        if (line.startsWith("  -")) {
            options << optionOf(line.section("  ", 1, 1));
        }
    }
    return options;
}

}  // namespace

class ManualPageTest : public QObject {
    Q_OBJECT

private slots:
    // The manual page lists the same options as --help, with the same values.
    void listsTheOptionsOfTheHelp() {
        QFile page(TESSIVANE_MANUAL_PAGE);
        QVERIFY2(page.open(QIODevice::ReadOnly), TESSIVANE_MANUAL_PAGE);
        QStringList inPage = manualPageOptions(QString::fromUtf8(page.readAll()));

        const ProgramRun run = runProgram({"--help"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QStringList inHelp = helpOptions(run.out);

        QVERIFY(!inHelp.isEmpty());
        QVERIFY(inHelp.contains("--table"));
        inPage.sort();
        inHelp.sort();
        QCOMPARE(inPage, inHelp);
    }
};

QTEST_GUILESS_MAIN(ManualPageTest)
#include "test_manual_page.moc"

#include <QtTest>
#include <cmath>
#include <limits>

#include "exact.h"
#include "model/lenient_number.h"

class LenientNumberTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheLeadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << "2" << 2.0;
        QTest::newRow("negative fraction") << "-0.25" << -0.25;
        QTest::newRow("number then letters") << "3abc" << 3.0;
        QTest::newRow("letters only") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("leading blanks") << "  7" << 7.0;
        QTest::newRow("leading tab") << "\t8" << 8.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("signed exponent") << "2.5E-2" << 0.025;
        QTest::newRow("e without digits") << "1e" << 1.0;
        QTest::newRow("e with sign only") << "4e+x" << 4.0;
        QTest::newRow("no integer part") << "-.5" << -0.5;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("trailing point") << "6." << 6.0;
        QTest::newRow("too large") << "1e400" << 0.0;
        QTest::newRow("too large negative") << "-1e400" << 0.0;
        QTest::newRow("too small") << "1e-400" << 0.0;
        QTest::newRow("largest double")
            << "1.7976931348623157e308" << std::numeric_limits<double>::max();
        QTest::newRow("subnormal") << "5e-324" << std::numeric_limits<double>::denorm_min();
        QTest::newRow("inf is text") << "inf" << 0.0;
        QTest::newRow("nan is text") << "nan" << 0.0;
        QTest::newRow("infinity after sign") << "-infinity" << 0.0;
        QTest::newRow("hex stops at x") << "0x10" << 0.0;
        QTest::newRow("comma ends the number") << "1,5" << 1.0;
        QTest::newRow("blank after sign ends it") << "- 3" << 0.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("long digits") << "0.1000000000000000055511151231257827" << 0.1;
    }

    void readsTheLeadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const double read = model::readLeadingNumber(text.toStdString());
        COMPARE_EXACT(read, expected);
        QVERIFY(std::isfinite(read));
    }

    // A text is read as what it says only when it is its number and nothing more.
    void tellsWhetherTheTextIsItsNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("a number") << "-2.5e3" << true;
        QTest::newRow("blanks around it") << " 4\t" << true;
        QTest::newRow("a comma for a point") << "1,5" << false;
        QTest::newRow("a typographic minus") << "\u22125" << false;
        QTest::newRow("letters after it") << "3abc" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("beyond the range, read as 0") << "1e400" << false;
        QTest::newRow("an e without digits") << "1e" << false;
    }

    void tellsWhetherTheTextIsItsNumber() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QCOMPARE(model::isWholeNumberText(text.toStdString()), whole);
    }
};

QTEST_APPLESS_MAIN(LenientNumberTest)
#include "test_lenient_number.moc"

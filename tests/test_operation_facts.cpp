// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "matrix_product.h"
#include "model/family/element_symbols.h"
#include "model/family/family.h"
#include "scene_fixture.h"

using model::ExactMatrix;
using model::Matrix;

Q_DECLARE_METATYPE(Matrix)
Q_DECLARE_METATYPE(ExactMatrix)

namespace {

constexpr int kOperations = 48;
constexpr Matrix kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

std::array<double, 3> applied(const Matrix& m, const std::array<int, 3>& u) {
    std::array<double, 3> image{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            image[r] += m[3 * r + c] * u[c];
        }
    }
    return image;
}

const model::OperationFacts& elementOf(int entry) {
    return model::cubicAxes().facts(entry);
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

class OperationFactsTest : public QObject {
    Q_OBJECT

private slots:
    // Every entry of the table is named by the symbol the Tables print for it.
    void geometricSymbolOfEachEntry_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("symbol");
        const std::array<const char*, kOperations> symbols{
            "1",
            "3+ x,x,x",
            "3- x,x,x",
            "m x,y,y",
            "m x,x,z",
            "m x,y,x",
            "m 0,y,z",
            "-3+ -x,x,-x; 0,0,0",
            "-3- -x,-x,x; 0,0,0",
            "2 0,y,y",
            "4+ 0,0,z",
            "4- 0,y,0",
            "2 0,0,z",
            "3+ x,-x,-x",
            "3- -x,x,-x",
            "-4- x,0,0; 0,0,0",
            "m x,-x,z",
            "-4+ 0,y,0; 0,0,0",
            "m x,0,z",
            "-3+ -x,-x,x; 0,0,0",
            "-3- x,-x,-x; 0,0,0",
            "4+ x,0,0",
            "4- 0,0,z",
            "2 x,0,x",
            "2 x,0,0",
            "3+ -x,x,-x",
            "3- -x,-x,x",
            "m x,y,-y",
            "-4+ 0,0,z; 0,0,0",
            "-4- 0,y,0; 0,0,0",
            "m x,y,0",
            "-3+ x,-x,-x; 0,0,0",
            "-3- -x,x,-x; 0,0,0",
            "4- x,0,0",
            "2 x,x,0",
            "4+ 0,y,0",
            "2 0,y,0",
            "3+ -x,-x,x",
            "3- x,-x,-x",
            "-4+ x,0,0; 0,0,0",
            "-4- 0,0,z; 0,0,0",
            "m -x,y,x",
            "-1 0,0,0",
            "-3+ x,x,x; 0,0,0",
            "-3- x,x,x; 0,0,0",
            "2 0,y,-y",
            "2 x,-x,0",
            "2 -x,0,x",
        };
        for (int entry = 0; entry < kOperations; ++entry) {
            QTest::addRow("%d %s", entry, symbols[entry]) << entry << QString(symbols[entry]);
        }
    }

    void geometricSymbolOfEachEntry() {
        QFETCH(int, entry);
        QFETCH(QString, symbol);
        QCOMPARE(text(elementOf(entry).symbol), symbol);
    }

    void seitzSymbol_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("seitz");
        QTest::newRow("0 identity alone") << 0 << "1";
        QTest::newRow("1 threefold") << 1 << "3+_111";
        QTest::newRow("7 rotoinversion") << 7 << "-3+_-11-1";
        QTest::newRow("15 fourfold rotoinversion") << 15 << "-4-_100";
        QTest::newRow("16 mirror") << 16 << "m_110";
        QTest::newRow("42 inversion alone") << 42 << "-1";
        QTest::newRow("47 twofold") << 47 << "2_-101";
    }

    void seitzSymbol() {
        QFETCH(int, entry);
        QFETCH(QString, seitz);
        QCOMPARE(text(elementOf(entry).seitz), seitz);
    }

    void words_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << 0 << QStringLiteral("identity");
        QTest::newRow("42") << 42 << QStringLiteral("inversion through the origin");
        QTest::newRow("9 half turn, no sense")
            << 9 << QStringLiteral("rotation by 180° about [0 1 1]");
        QTest::newRow("10") << 10 << QStringLiteral("rotation by +90° about [0 0 1]");
        QTest::newRow("13") << 13 << QStringLiteral("rotation by +120° about [1 −1 −1]");
        QTest::newRow("4") << 4 << QStringLiteral("reflection in the plane x,x,z");
        QTest::newRow("16 minus in the plane")
            << 16 << QStringLiteral("reflection in the plane x,−x,z");
        QTest::newRow("15") << 15
                            << QStringLiteral(
                                   "rotoinversion: rotation by −90° about [1 0 0], then inversion");
        QTest::newRow("7")
            << 7
            << QStringLiteral("rotoinversion: rotation by +120° about [−1 1 −1], then inversion");
    }

    void words() {
        QFETCH(int, entry);
        QFETCH(QString, words);
        QCOMPARE(text(model::elementWords(elementOf(entry))), words);
    }

    // The 24 operations of hexagonal axes in the Tables' numbering of the general position of
    // P6/mmm, each with its coordinate triplet and its symbol.
    void hexagonalOperations_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("triplet");
        QTest::addColumn<QString>("symbol");
        const std::array<std::array<const char*, 2>, 24> rows{{
            {"x,y,z", "1"},
            {"-y,x-y,z", "3+ 0,0,z"},
            {"-x+y,-x,z", "3- 0,0,z"},
            {"-x,-y,z", "2 0,0,z"},
            {"y,-x+y,z", "6- 0,0,z"},
            {"x-y,x,z", "6+ 0,0,z"},
            {"y,x,-z", "2 x,x,0"},
            {"x-y,-y,-z", "2 x,0,0"},
            {"-x,-x+y,-z", "2 0,y,0"},
            {"-y,-x,-z", "2 x,-x,0"},
            {"-x+y,y,-z", "2 x,2x,0"},
            {"x,x-y,-z", "2 2x,x,0"},
            {"-x,-y,-z", "-1 0,0,0"},
            {"y,-x+y,-z", "-3+ 0,0,z; 0,0,0"},
            {"x-y,x,-z", "-3- 0,0,z; 0,0,0"},
            {"x,y,-z", "m x,y,0"},
            {"-y,x-y,-z", "-6- 0,0,z; 0,0,0"},
            {"-x+y,-x,-z", "-6+ 0,0,z; 0,0,0"},
            {"-y,-x,z", "m x,-x,z"},
            {"-x+y,y,z", "m x,2x,z"},
            {"x,x-y,z", "m 2x,x,z"},
            {"y,x,z", "m x,x,z"},
            {"x-y,-y,z", "m x,0,z"},
            {"-x,-x+y,z", "m 0,y,z"},
        }};
        for (int n = 0; n < 24; ++n) {
            QTest::addRow("%d %s", n + 1, rows[n][1])
                << n + 1 << QString(rows[n][0]) << QString(rows[n][1]);
        }
    }

    void hexagonalOperations() {
        QFETCH(int, number);
        QFETCH(QString, triplet);
        QFETCH(QString, symbol);
        const model::OperationFacts& facts = model::hexagonalAxes().facts(number - 1);
        QCOMPARE(text(facts.triplet), triplet);
        QCOMPARE(text(facts.symbol), symbol);
    }

    // A mirror is named by its normal, a rotation by its axis, in the hexagonal axes' own
    // directions.
    void hexagonalSeitzSymbols_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("seitz");
        QTest::newRow("2 threefold") << 2 << "3+_001";
        QTest::newRow("7 along [110]") << 7 << "2_110";
        QTest::newRow("11 along [120]") << 11 << "2_120";
        QTest::newRow("17 sixfold rotoinversion") << 17 << "-6-_001";
        QTest::newRow("19 normal [110]") << 19 << "m_110";
        QTest::newRow("20 normal [100]") << 20 << "m_100";
        QTest::newRow("23 normal [120]") << 23 << "m_120";
    }

    void hexagonalSeitzSymbols() {
        QFETCH(int, number);
        QFETCH(QString, seitz);
        QCOMPARE(text(model::hexagonalAxes().facts(number - 1).seitz), seitz);
    }

    // The order is the first power of W that is the identity.
    void orderIsTheFirstPowerGivingTheIdentity() {
        const model::SceneState state = loadedScene();
        for (int entry = 0; entry < kOperations; ++entry) {
            const Matrix& w = state.OpMatrix[entry];
            const int order = elementOf(entry).order;
            Matrix power = w;
            for (int n = 1; n < order; ++n) {
                QVERIFY2(power != kIdentity,
                         qPrintable(QString("entry %1, power %2").arg(entry).arg(n)));
                power = product(power, w);
            }
            QVERIFY2(power == kIdentity,
                     qPrintable(QString("entry %1, order %2").arg(entry).arg(order)));
        }
    }

    // The axis is fixed by the rotation part d W, so W keeps it for d = 1 and reverses it
    // for d = -1; only 1 and -1 have none.
    void axisIsFixedByTheRotationPart() {
        const model::SceneState state = loadedScene();
        for (int entry = 0; entry < kOperations; ++entry) {
            const Matrix& w = state.OpMatrix[entry];
            const model::OperationFacts& e = elementOf(entry);
            const auto& u = e.axis;
            const bool identityOrInversion = e.type == "1" || e.type == "-1";
            QCOMPARE(u == (std::array<int, 3>{}), identityOrInversion);
            const std::array<double, 3> image = applied(w, u);
            for (int k = 0; k < 3; ++k) {
                QCOMPARE(image[k], static_cast<double>(e.determinant * u[k]));
            }
        }
    }

    void nonOperationsAreRefused_data() {
        QTest::addColumn<ExactMatrix>("matrix");
        QTest::newRow("pole +x") << ExactMatrix{1, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("shear") << ExactMatrix{1, 1, 0, 0, 1, 0, 0, 0, 1};
        QTest::newRow("twice the identity") << ExactMatrix{2, 0, 0, 0, 2, 0, 0, 0, 2};
        QTest::newRow("a half turn about [120], no cube direction")
            << ExactMatrix{-1, 1, 0, 0, 1, 0, 0, 0, -1};
    }

    void nonOperationsAreRefused() {
        QFETCH(ExactMatrix, matrix);
        const std::span<const model::ExactVec> directions = model::cubicAxes().directions();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, model::operationFacts(matrix, directions));
    }

    // A family is refused unless its operations are a group that keeps its metric, the
    // identity first.
    void brokenFamiliesAreRefused_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("not closed") << "closed";
        QTest::newRow("identity not first") << "first";
        QTest::newRow("metric not kept") << "metric";
    }

    void brokenFamiliesAreRefused() {
        QFETCH(QString, fault);
        model::FamilyDefinition d;
        d.name = "test";
        d.basis = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        d.directions = {{0, 0, 1}};
        d.palette = {{255, 255, 255}};
        const ExactMatrix halfTurn{-1, 0, 0, 0, -1, 0, 0, 0, 1};
        const ExactMatrix quarterTurn{0, -1, 0, 1, 0, 0, 0, 0, 1};
        d.operations = {model::kExactIdentity, halfTurn};
        if (fault == "closed") {
            d.operations = {model::kExactIdentity, quarterTurn};
        } else if (fault == "first") {
            d.operations = {halfTurn, model::kExactIdentity};
        } else {
            d.metricTimes = {2, -1, 0, -1, 2, 0, 0, 0, 2};
            d.metricDivisor = 2;
            d.operations = {
                model::kExactIdentity, quarterTurn, halfTurn, {0, 1, 0, -1, 0, 0, 0, 0, 1}};
        }
        d.colourRows.assign(d.operations.size(), 0);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, model::Family{d});
    }
};

QTEST_APPLESS_MAIN(OperationFactsTest)
#include "test_operation_facts.moc"

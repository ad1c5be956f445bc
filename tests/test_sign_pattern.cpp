// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <map>
#include <optional>
#include <set>

#include "model/family/sign_pattern.h"
#include "model/operation_table.h"
#include "scene_fixture.h"

using model::Matrix;

Q_DECLARE_METATYPE(Matrix)

// The tip explains a point's colour by its sign pattern: the signs of the matrix's rows.
class SignPatternTest : public QObject {
    Q_OBJECT

private slots:
    // The sign of each row's one non-zero element; none for a matrix that is no signed
    // permutation, as a pole's is not.
    void patternOfAMatrix_data() {
        QTest::addColumn<Matrix>("matrix");
        QTest::addColumn<QString>("text");
        QTest::newRow("identity") << Matrix{1, 0, 0, 0, 1, 0, 0, 0, 1} << "+,+,+";
        QTest::newRow("-z,x,y, the signs of its rows")
            << Matrix{0, 0, -1, 1, 0, 0, 0, 1, 0} << "\u2212,+,+";
        QTest::newRow("inversion")
            << Matrix{-1, 0, 0, 0, -1, 0, 0, 0, -1} << "\u2212,\u2212,\u2212";
        QTest::newRow("a pole, x,0,0") << Matrix{1, 0, 0, 0, 0, 0, 0, 0, 0} << "";
        QTest::newRow("two rows on one axis") << Matrix{1, 0, 0, 1, 0, 0, 0, 0, 1} << "";
        QTest::newRow("a row of two") << Matrix{1, 1, 0, 0, 1, 0, 0, 0, 1} << "";
        QTest::newRow("an element of 2") << Matrix{2, 0, 0, 0, 1, 0, 0, 0, 1} << "";
    }

    void patternOfAMatrix() {
        QFETCH(Matrix, matrix);
        QFETCH(QString, text);
        const std::optional<model::SignPattern> signs = model::signPattern(matrix);
        QCOMPARE(signs.has_value(), !text.isEmpty());
        if (signs) {
            QCOMPARE(QString::fromStdString(model::signPatternText(*signs)), text);
        }
    }

    // One colour, one pattern: the eight colours of the cubic table stand for the eight
    // patterns, which the tip names.
    void eachColourHasOnePattern() {
        const model::SceneState state = loadedScene();
        std::map<model::Rgb, model::SignPattern> patternOfColour;
        for (int entry = 0; entry < kCubicFirstPole; ++entry) {
            const std::optional<model::SignPattern> signs =
                model::signPattern(state.OpMatrix[entry]);
            QVERIFY(signs.has_value());
            const auto [known, added] = patternOfColour.emplace(state.PointColor[entry], *signs);
            QCOMPARE(known->second, *signs);
        }
        QCOMPARE(patternOfColour.size(), std::size_t{8});
        std::set<model::SignPattern> patterns;
        for (const auto& [colour, signs] : patternOfColour) {
            patterns.insert(signs);
        }
        QCOMPARE(patterns.size(), std::size_t{8});
    }
};

QTEST_GUILESS_MAIN(SignPatternTest)
#include "test_sign_pattern.moc"

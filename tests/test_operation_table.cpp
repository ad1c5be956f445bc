// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "matrix_product.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "scene_fixture.h"

using model::Matrix;

Q_DECLARE_METATYPE(Matrix)
Q_DECLARE_METATYPE(model::Rgb)

namespace {

Matrix transpose(const Matrix& a) {
    Matrix t{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            t[3 * c + r] = a[3 * r + c];
        }
    }
    return t;
}

constexpr Matrix kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};
// a1 . a1 = a2 . a2 = c . c = 1, a1 . a2 = -1/2.
constexpr Matrix kHexagonalMetric{1, -0.5, 0, -0.5, 1, 0, 0, 0, 1};

// All 48 signed permutation matrices, built without the program's tables.
std::set<Matrix> everySignedPermutation() {
    std::set<Matrix> all;
    std::array<int, 3> columns{0, 1, 2};
    do {
        for (int signs = 0; signs < 8; ++signs) {
            Matrix m{};
            for (int r = 0; r < 3; ++r) {
                m[3 * r + columns[r]] = (signs >> r & 1) != 0 ? -1 : 1;
            }
            all.insert(m);
        }
    } while (std::next_permutation(columns.begin(), columns.end()));
    return all;
}

std::set<Matrix> operationEntries(const model::SceneState& state) {
    return {state.OpMatrix.begin(), state.OpMatrix.begin() + model::firstPoleEntry(state)};
}

model::SceneState hexagonalScene() {
    model::SceneState state;
    model::loadScene(state, {}, model::hexagonalAxes());
    return state;
}

}  // namespace

class OperationTableTest : public QObject {
    Q_OBJECT

private slots:
    void cubicEntriesAreTheWholeGroupOnce() {
        const model::SceneState state = loadedScene();
        QCOMPARE(model::entryCount(state), 54);
        QCOMPARE(model::firstPoleEntry(state), 48);
        QVERIFY(operationEntries(state) == everySignedPermutation());
    }

    // Each family's table is a group that keeps its axes' lengths and angles.
    void tablesAreGroupsKeepingTheirMetric_data() {
        QTest::addColumn<bool>("hexagonal");
        QTest::addColumn<int>("order");
        QTest::newRow("cubic") << false << 48;
        QTest::newRow("hexagonal") << true << 24;
    }

    void tablesAreGroupsKeepingTheirMetric() {
        QFETCH(bool, hexagonal);
        QFETCH(int, order);
        const model::SceneState state = hexagonal ? hexagonalScene() : loadedScene();
        const Matrix metric = hexagonal ? kHexagonalMetric : kIdentity;
        const std::set<Matrix> entries = operationEntries(state);
        QCOMPARE(static_cast<int>(entries.size()), order);
        QCOMPARE(state.OpMatrix[0], kIdentity);
        for (int a = 0; a < order; ++a) {
            const Matrix& w = state.OpMatrix[a];
            QCOMPARE(product(product(transpose(w), metric), w), metric);
            for (int b = 0; b < order; ++b) {
                QVERIFY2(entries.count(product(w, state.OpMatrix[b])) == 1,
                         qPrintable(QString("entry %1 times entry %2").arg(a).arg(b)));
            }
        }
    }

    void namedEntries_data() {
        QTest::addColumn<bool>("hexagonal");
        QTest::addColumn<int>("entry");
        QTest::addColumn<Matrix>("elements");
        QTest::newRow("0 identity") << false << 0 << kIdentity;
        QTest::newRow("6 first sign flip") << false << 6 << Matrix{-1, 0, 0, 0, 1, 0, 0, 0, 1};
        QTest::newRow("7 maps to (-z, x, y)") << false << 7 << Matrix{0, 0, -1, 1, 0, 0, 0, 1, 0};
        QTest::newRow("42 minus identity") << false << 42 << Matrix{-1, 0, 0, 0, -1, 0, 0, 0, -1};
        QTest::newRow("47 maps to (-z, -y, -x)")
            << false << 47 << Matrix{0, 0, -1, 0, -1, 0, -1, 0, 0};
        QTest::newRow("48 pole +x") << false << 48 << Matrix{1, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("49 pole -x") << false << 49 << Matrix{-1, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("50 pole +y") << false << 50 << Matrix{0, 0, 0, 0, 1, 0, 0, 0, 0};
        QTest::newRow("51 pole -y") << false << 51 << Matrix{0, 0, 0, 0, -1, 0, 0, 0, 0};
        QTest::newRow("52 pole +z") << false << 52 << Matrix{0, 0, 0, 0, 0, 0, 0, 0, 1};
        QTest::newRow("53 pole -z") << false << 53 << Matrix{0, 0, 0, 0, 0, 0, 0, 0, -1};
        // The poles keep one coordinate along the hexagonal axes too, after the 24.
        QTest::newRow("hexagonal 1: -y,x-y,z") << true << 1 << Matrix{0, -1, 0, 1, -1, 0, 0, 0, 1};
        QTest::newRow("hexagonal 23: -x,-x+y,z")
            << true << 23 << Matrix{-1, 0, 0, -1, 1, 0, 0, 0, 1};
        QTest::newRow("hexagonal 24 pole +x") << true << 24 << Matrix{1, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("hexagonal 29 pole -z") << true << 29 << Matrix{0, 0, 0, 0, 0, 0, 0, 0, -1};
        QTest::newRow("hexagonal 30 unused") << true << 30 << Matrix{};
    }

    void namedEntries() {
        QFETCH(bool, hexagonal);
        QFETCH(int, entry);
        QFETCH(Matrix, elements);
        QCOMPARE((hexagonal ? hexagonalScene() : loadedScene()).OpMatrix[entry], elements);
    }

    // The colours the design gives the first and last sign blocks and the poles.
    void cubicColours_data() {
        QTest::addColumn<int>("firstEntry");
        QTest::addColumn<int>("lastEntry");
        QTest::addColumn<model::Rgb>("colour");
        QTest::newRow("red block") << 0 << 5 << model::Rgb{255, 0, 0};
        QTest::newRow("green block") << 6 << 11 << model::Rgb{0, 255, 0};
        QTest::newRow("magenta block") << 42 << 47 << model::Rgb{255, 0, 255};
        QTest::newRow("white poles") << 48 << 53 << model::Rgb{255, 255, 255};
    }

    void cubicColours() {
        QFETCH(int, firstEntry);
        QFETCH(int, lastEntry);
        QFETCH(model::Rgb, colour);
        const model::SceneState state = loadedScene();
        for (int p = firstEntry; p <= lastEntry; ++p) {
            QCOMPARE(state.PointColor[p], colour);
        }
    }

    // A colour tells where the image lies: for a vector of positive coordinates the octant in
    // cubic axes, and for one in the first twelfth of a turn above the plane the sixth of a
    // turn and the side of the plane in hexagonal axes. Points of one colour share the place,
    // and each place has one colour.
    void colourTellsWhereTheImageLies_data() {
        QTest::addColumn<bool>("hexagonal");
        QTest::addColumn<int>("colours");
        QTest::newRow("cubic: eight octants") << false << 8;
        QTest::newRow("hexagonal: six sectors, two sides") << true << 12;
    }

    void colourTellsWhereTheImageLies() {
        QFETCH(bool, hexagonal);
        QFETCH(int, colours);
        // (3, 1, 1) in hexagonal axes is at 19 degrees from a1, above the plane.
        const model::SceneState state = hexagonal
                                            ? sceneWithOrbit({3, 1, 1}, model::hexagonalAxes())
                                            : sceneWithOrbit({2, 5, 1});
        const auto placeOf = [&](const model::Vec3& p) {
            if (!hexagonal) {
                return (p[0] > 0 ? 1 : 0) + (p[1] > 0 ? 2 : 0) + (p[2] > 0 ? 4 : 0);
            }
            const double turn = std::atan2(p[1], p[0]) / (std::numbers::pi / 3);
            const int sector = (static_cast<int>(std::floor(turn + 0.5)) + 6) % 6;
            return 2 * sector + (p[2] > 0 ? 0 : 1);
        };
        std::map<model::Rgb, std::set<int>> placesOfColour;
        std::map<int, std::set<model::Rgb>> coloursOfPlace;
        for (int p = 0; p < model::firstPoleEntry(state); ++p) {
            const int place = placeOf(state.OrbitPoint[p]);
            placesOfColour[state.PointColor[p]].insert(place);
            coloursOfPlace[place].insert(state.PointColor[p]);
        }
        QCOMPARE(static_cast<int>(placesOfColour.size()), colours);
        QCOMPARE(static_cast<int>(coloursOfPlace.size()), colours);
        for (const auto& [colour, places] : placesOfColour) {
            QCOMPARE(places.size(), std::size_t{1});
        }
    }
};

QTEST_APPLESS_MAIN(OperationTableTest)
#include "test_operation_table.moc"

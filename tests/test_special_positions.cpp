// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "model/groups/point_group_catalogue.h"
#include "model/number_text.h"
#include "model/sites/group_orbit.h"
#include "model/sites/position_point.h"
#include "model/sites/special_positions.h"

using model::Vec3;

namespace {

// "multiplicity site coordinates" for each position.
QStringList rowsOf(const std::vector<model::SpecialPosition>& positions) {
    QStringList rows;
    for (const model::SpecialPosition& p : positions) {
        rows.append(QString("%1 %2 %3")
                        .arg(p.multiplicity)
                        .arg(QString::fromStdString(p.siteSymmetry))
                        .arg(QString::fromStdString(p.coordinates)));
    }
    return rows;
}

// Rows of equal multiplicity may come in any order.
QStringList withinMultiplicitySorted(QStringList rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const QString& a, const QString& b) {
        const int ma = a.section(' ', 0, 0).toInt();
        const int mb = b.section(' ', 0, 0).toInt();
        return ma != mb ? ma > mb : a < b;
    });
    return rows;
}

double distance(const Vec3& a, const Vec3& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Whether p is a point of the Tables' coordinates, such as "x,2x,z" or "x,-x,0": each term is
// 0 or a whole multiple of a letter, and a letter stands for one number throughout.
bool isPointOf(const QString& coordinates, const Vec3& p) {
    const QStringList terms = coordinates.split(',');
    std::map<QChar, double> values;
    for (int i = 0; i < 3; ++i) {
        const QString term = terms[i];
        if (term == "0") {
            if (p[i] != 0) {
                return false;
            }
            continue;
        }
        const QChar letter = term.back();
        const QString factor = term.chopped(1);
        const double f = factor.isEmpty() ? 1 : factor == "-" ? -1 : factor.toDouble();
        const double value = p[i] / f;
        if (values.count(letter) != 0 && std::abs(values[letter] - value) > 1e-12) {
            return false;
        }
        values[letter] = value;
    }
    return true;
}

// A point of the Tables' coordinates with letters that meet no special value.
Vec3 pointOf(const QString& coordinates) {
    const std::map<QChar, double> values{{'x', 0.3}, {'y', 0.7}, {'z', 1.1}};
    const QStringList terms = coordinates.split(',');
    Vec3 p{};
    for (int i = 0; i < 3; ++i) {
        if (terms[i] != "0") {
            const QString factor = terms[i].chopped(1);
            const double f = factor.isEmpty() ? 1 : factor == "-" ? -1 : factor.toDouble();
            p[i] = f * values.at(terms[i].back());
        }
    }
    return p;
}

// Vectors put onto every position: general, on special lines and planes, and the origin.
const std::array<Vec3, 7> kProbes{{
    {2, 5, 1},
    {-0.3, 1.7, 2.9},
    {1, 1, 1},
    {0, 0, 3},
    {2, 2, 0},
    {0, -1, 4},
    {0, 0, 0},
}};

}  // namespace

class SpecialPositionsTest : public QObject {
    Q_OBJECT

private slots:
    // The Tables' positions of these point groups, site symmetries and coordinates as printed.
    void positionsAsTheTablesList_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("m-3m") << "m-3m"
                              << QStringList{"48 1 x,y,z",    "24 ..m x,x,z", "24 m.. 0,y,z",
                                             "12 m.m2 0,y,y", "8 .3m x,x,x",  "6 4m.m x,0,0",
                                             "1 m-3m 0,0,0"};
        QTest::newRow("4/mmm") << "4/mmm"
                               << QStringList{"16 1 x,y,z",  "8 ..m x,x,z",  "8 .m. x,0,z",
                                              "8 m.. x,y,0", "4 m.2m x,x,0", "4 m2m. x,0,0",
                                              "2 4mm 0,0,z", "1 4/mmm 0,0,0"};
        QTest::newRow("mmm") << "mmm" << QStringList{"8 1 x,y,z",   "4 m.. 0,y,z", "4 .m. x,0,z",
                                                     "4 ..m x,y,0", "2 2mm x,0,0", "2 m2m 0,y,0",
                                                     "2 mm2 0,0,z", "1 mmm 0,0,0"};
        QTest::newRow("-43m") << "-43m"
                              << QStringList{"24 1 x,y,z", "12 ..m x,x,z", "6 2.mm x,0,0",
                                             "4 .3m x,x,x", "1 -43m 0,0,0"};
        QTest::newRow("m-3") << "m-3"
                             << QStringList{"24 1 x,y,z", "12 m.. 0,y,z", "8 .3. x,x,x",
                                            "6 mm2.. x,0,0", "1 m-3. 0,0,0"};
        QTest::newRow("432") << "432"
                             << QStringList{"24 1 x,y,z", "12 ..2 0,y,y", "8 .3. x,x,x",
                                            "6 4.. x,0,0", "1 432 0,0,0"};
        QTest::newRow("23") << "23"
                            << QStringList{"12 1 x,y,z", "6 2.. x,0,0", "4 .3. x,x,x",
                                           "1 23. 0,0,0"};
        QTest::newRow("-4m2") << "-4m2"
                              << QStringList{"8 1 x,y,z", "4 .m. x,0,z", "4 ..2 x,x,0",
                                             "2 2mm. 0,0,z", "1 -4m2 0,0,0"};
        QTest::newRow("-3m") << "-3m"
                             << QStringList{"12 1 x,y,z", "6 .m x,x,z", "6 .2 x,-x,0", "2 3m x,x,x",
                                            "1 -3m 0,0,0"};
    }

    void positionsAsTheTablesList() {
        QFETCH(QString, group);
        QFETCH(QStringList, rows);
        const QStringList found =
            rowsOf(model::specialPositions(model::findPointGroup(group.toStdString())));
        QCOMPARE(withinMultiplicitySorted(found), withinMultiplicitySorted(rows));
    }

    // The Tables' positions through the origin of P groups in hexagonal axes. The Tables'
    // coordinates may be any line or plane of the position; the one listed must hold a point of
    // the same orbit.
    void hexagonalPositions_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("6/mmm") << "6/mmm"
                               << QStringList{"24 1 x,y,z",   "12 m.. x,y,0", "12 .m. x,2x,z",
                                              "12 ..m x,0,z", "6 mm2 x,2x,0", "6 m2m x,0,0",
                                              "2 6mm 0,0,z",  "1 6/mmm 0,0,0"};
        QTest::newRow("-6m2") << "-6m2"
                              << QStringList{"12 1 x,y,z",   "6 .m. x,-x,z", "6 m.. x,y,0",
                                             "3 mm2 x,-x,0", "2 3m. 0,0,z",  "1 -6m2 0,0,0"};
        QTest::newRow("622") << "622"
                             << QStringList{"12 1 x,y,z", "6 ..2 x,-x,0", "6 .2. x,0,0",
                                            "2 6.. 0,0,z", "1 622 0,0,0"};
        QTest::newRow("321") << "321"
                             << QStringList{"6 1 x,y,z", "3 .2. x,0,0", "2 3.. 0,0,z",
                                            "1 32. 0,0,0"};
        QTest::newRow("3m1") << "3m1" << QStringList{"6 1 x,y,z", "3 .m. x,-x,z", "1 3m. 0,0,z"};
        QTest::newRow("-6") << "-6"
                            << QStringList{"6 1 x,y,z", "3 m.. x,y,0", "2 3.. 0,0,z",
                                           "1 -6.. 0,0,0"};
    }

    void hexagonalPositions() {
        QFETCH(QString, group);
        QFETCH(QStringList, rows);
        const model::PointGroup& g = model::findPointGroup(group.toStdString());
        const std::vector<model::SpecialPosition> positions = model::specialPositions(g);
        QCOMPARE(static_cast<int>(positions.size()), rows.size());
        for (const QString& row : rows) {
            const QStringList parts = row.split(' ');
            const int multiplicity = parts[0].toInt();
            const std::string site = parts[1].toStdString();
            const auto found = std::find_if(positions.begin(), positions.end(), [&](const auto& p) {
                return p.multiplicity == multiplicity && p.siteSymmetry == site;
            });
            QVERIFY2(found != positions.end(), qPrintable(row));
            const Vec3 tables = pointOf(parts[2]);
            bool sameSet = false;
            for (const int w : g.members) {
                sameSet = sameSet || isPointOf(QString::fromStdString(found->coordinates),
                                               model::imageUnder(*g.family, w, tables));
            }
            QVERIFY2(sameSet,
                     qPrintable(row + " listed as " + QString::fromStdString(found->coordinates)));
        }
    }

    // Two positions a group does not carry into one another never share a site symbol, so that
    // the symbol alone tells which is meant; the diagonal classes write theirs in their own
    // three directions.
    void siteSymbolsTellPositionsApart() {
        for (const model::PointGroup& g : model::pointGroups()) {
            QSet<QString> symbols;
            for (const model::SpecialPosition& p : model::specialPositions(g)) {
                const QString symbol = QString::fromStdString(p.siteSymmetry);
                QVERIFY2(!symbols.contains(symbol),
                         qPrintable(QString::fromStdString(g.name) + " has " + symbol + " twice"));
                symbols.insert(symbol);
            }
        }
    }

    void diagonalClassesInTheirOwnDirections_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("m.mm") << "m.mm"
                              << QStringList{"8 1 x,y,z",   "4 ..m x,-x,z", "4 .m. x,x,z",
                                             "4 m.. x,y,0", "2 2mm 0,0,z",  "2 m2m x,-x,0",
                                             "2 mm2 x,x,0", "1 mmm 0,0,0"};
        QTest::newRow("2.22") << "2.22"
                              << QStringList{"4 1 x,y,z", "2 ..2 x,x,0", "2 .2. x,-x,0",
                                             "2 2.. 0,0,z", "1 222 0,0,0"};
        QTest::newRow("mm2[110]: the origin reads as the name")
            << "mm2[110]" << QStringList{"4 1 x,y,z", "2 .m. x,x,z", "2 m.. x,y,0", "1 mm2 x,x,0"};
    }

    void diagonalClassesInTheirOwnDirections() {
        QFETCH(QString, group);
        QFETCH(QStringList, rows);
        const QStringList found =
            rowsOf(model::specialPositions(model::findPointGroup(group.toStdString())));
        QCOMPARE(withinMultiplicitySorted(found), withinMultiplicitySorted(rows));
    }

    // The orbit of a position's point holds |G| / |site group| points; the general position
    // comes first with all of them.
    void multiplicityTimesSiteGroupIsTheOrder() {
        for (const model::PointGroup& g : model::pointGroups()) {
            const std::vector<model::SpecialPosition> positions = model::specialPositions(g);
            QCOMPARE(positions.front().multiplicity, g.order());
            QCOMPARE(QString::fromStdString(positions.front().siteSymmetry), QString("1"));
            for (std::size_t i = 0; i < positions.size(); ++i) {
                const model::SpecialPosition& p = positions[i];
                QCOMPARE(p.multiplicity * std::popcount(p.siteGroup), g.order());
                if (i > 0) {
                    QVERIFY(positions[i - 1].multiplicity >= p.multiplicity);
                }
            }
        }
    }

    // Put onto a position, a vector gets short coordinates a user would type, exactly that
    // position's site group and symbol, and an orbit of that many points standing clearly
    // apart.
    void pointOnPositionIsShortAndExact() {
        for (const model::PointGroup& g : model::pointGroups()) {
            for (const model::SpecialPosition& p : model::specialPositions(g)) {
                for (const Vec3& v : kProbes) {
                    const Vec3 point = model::pointOnPosition(g, p, v);
                    const QByteArray where = QByteArray::fromStdString(
                        g.name + " " + p.coordinates + " from " + std::to_string(v[0]) + "," +
                        std::to_string(v[1]) + "," + std::to_string(v[2]));
                    for (const double c : point) {
                        QVERIFY2(model::numberText(c).size() <= 4, where.constData());
                    }
                    QVERIFY2(model::stabiliserMask(*g.family, g.mask, point) == p.siteGroup,
                             where.constData());
                    const model::GroupOrbit orbit = model::groupOrbit(g, point);
                    QCOMPARE(orbit.distinctImages, p.multiplicity);
                    QCOMPARE(QString::fromStdString(orbit.siteSymmetry),
                             QString::fromStdString(p.siteSymmetry));
                }
            }
        }
    }

    // The two images of (1, 1, 0) put onto the general position of 4/mmm must not look like
    // one point: no two different images nearer than a fifth of the point's length.
    void imagesStandClearlyApart() {
        const model::PointGroup& g = model::findPointGroup("4/mmm");
        const model::SpecialPosition general = model::specialPositions(g).front();
        const Vec3 point = model::pointOnPosition(g, general, {1, 1, 0});
        const double length = distance(point, {});
        for (const int a : g.members) {
            for (const int b : g.members) {
                const Vec3 pa = model::imageUnder(*g.family, a, point);
                const Vec3 pb = model::imageUnder(*g.family, b, point);
                if (!model::samePoint(pa, pb)) {
                    QVERIFY(distance(pa, pb) >= length / 5);
                }
            }
        }
    }

    // A vector close to a position lands close to where it was.
    void pointOnPositionStaysNear() {
        const Vec3 offset{0.01, -0.02, 0.015};
        for (const model::PointGroup& g : model::pointGroups()) {
            for (const model::SpecialPosition& p : model::specialPositions(g)) {
                if (p.subspace.dimension == model::kOriginDimension) {
                    continue;
                }
                const Vec3 on = model::pointOnPosition(g, p, {0, 0, 0});
                const Vec3 v{on[0] + offset[0], on[1] + offset[1], on[2] + offset[2]};
                const Vec3 point = model::pointOnPosition(g, p, v);
                QVERIFY2(distance(point, v) < 4 * distance(offset, {}),
                         (g.name + " " + p.coordinates).c_str());
            }
        }
    }

    // The submenu marks the one position the vector is on, whichever of its points it is.
    void vectorLiesOnOnePosition() {
        const model::PointGroup& g = model::findPointGroup("4/mmm");
        const std::vector<model::SpecialPosition> positions = model::specialPositions(g);
        for (std::size_t p = 0; p < positions.size(); ++p) {
            const Vec3 on = model::pointOnPosition(g, positions[p], {2, 5, 1});
            const Vec3 image = model::imageUnder(*g.family, g.members.back(), on);
            for (std::size_t q = 0; q < positions.size(); ++q) {
                QCOMPARE(model::liesOnPosition(g, positions[q], image), p == q);
            }
        }
    }

    // Where there is nothing to project, the point has small whole coordinates.
    void zeroVectorGivesSmallWholeCoordinates() {
        const model::PointGroup& g = model::findPointGroup("m-3m");
        for (const model::SpecialPosition& p : model::specialPositions(g)) {
            const Vec3 point = model::pointOnPosition(g, p, {0, 0, 0});
            for (const double c : point) {
                QCOMPARE(c, std::round(c));
                QVERIFY(std::abs(c) <= 3);
            }
        }
    }

    // A vector already on a position stays where it is.
    void pointAlreadyOnThePositionStays() {
        const model::PointGroup& g = model::findPointGroup("4/mmm");
        const auto positions = model::specialPositions(g);
        const auto onDiagonalPlane =
            std::find_if(positions.begin(), positions.end(),
                         [](const model::SpecialPosition& p) { return p.coordinates == "x,x,z"; });
        QVERIFY(onDiagonalPlane != positions.end());
        const Vec3 point = model::pointOnPosition(g, *onDiagonalPlane, {1.5, 1.5, -4});
        QCOMPARE(point[0], 1.5);
        QCOMPARE(point[1], 1.5);
        QCOMPARE(point[2], -4.0);
    }

    void nonFiniteVectorIsRefused() {
        const model::PointGroup& g = model::findPointGroup("mmm");
        const model::SpecialPosition p = model::specialPositions(g).front();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, model::pointOnPosition(g, p, {nan, 0, 1}));
        // A vector too long to have a length still gets a short point of the position.
        const double huge = std::numeric_limits<double>::max();
        const Vec3 point = model::pointOnPosition(g, p, {huge, huge, 0});
        QCOMPARE(model::groupOrbit(g, point).distinctImages, p.multiplicity);
    }
};

QTEST_APPLESS_MAIN(SpecialPositionsTest)
#include "test_special_positions.moc"

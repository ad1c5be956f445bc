// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <limits>
#include <stdexcept>

#include "model/groups/point_group_catalogue.h"
#include "model/same_image.h"
#include "model/sites/group_orbit.h"
#include "scene_fixture.h"

using model::Vec3;

Q_DECLARE_METATYPE(Vec3)

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QList<int> listOf(const std::vector<int>& entries) {
    return {entries.begin(), entries.end()};
}

QList<int> everyOperation() {
    QList<int> all;
    for (int entry = 0; entry < 48; ++entry) {
        all.append(entry);
    }
    return all;
}

const std::vector<int>& everyCubicEntry() {
    return model::holohedry(model::cubicAxes()).members;
}

}  // namespace

class GroupOrbitTest : public QObject {
    Q_OBJECT

private slots:
    // The site symmetry in each group's own directions; points of one position read alike.
    void siteSymmetryUnderAGroup_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("input");
        QTest::addColumn<QString>("site");
        QTest::newRow("(1,1,0) under 4/mmm") << "4/mmm" << Vec3{1, 1, 0} << "m.2m";
        QTest::newRow("(1,-1,0) under 4/mmm") << "4/mmm" << Vec3{1, -1, 0} << "m.2m";
        QTest::newRow("(1,1,0) under m-3m") << "m-3m" << Vec3{1, 1, 0} << "m.m2";
        QTest::newRow("(0,3,0) under 4/mmm") << "4/mmm" << Vec3{0, 3, 0} << "m2m.";
        QTest::newRow("(0,0,5) under 4/mmm") << "4/mmm" << Vec3{0, 0, 5} << "4mm";
        QTest::newRow("(2,0,0) under m-3") << "m-3" << Vec3{2, 0, 0} << "mm2..";
        QTest::newRow("(0,0,-2) under m-3") << "m-3" << Vec3{0, 0, -2} << "mm2..";
        QTest::newRow("origin under m-3") << "m-3" << Vec3{0, 0, 0} << "m-3.";
        QTest::newRow("origin under 23") << "23" << Vec3{0, 0, 0} << "23.";
        QTest::newRow("(1,0,0) under mmm") << "mmm" << Vec3{1, 0, 0} << "2mm";
        QTest::newRow("(1,1,0) under -4m2") << "-4m2" << Vec3{1, 1, 0} << "..2";
        QTest::newRow("(1,1,0) under -42m") << "-42m" << Vec3{1, 1, 0} << "..m";
        QTest::newRow("(1,-1,0) under 32") << "32" << Vec3{1, -1, 0} << ".2";
        QTest::newRow("(0,0,1) under 2[110]") << "2[110]" << Vec3{0, 0, 1} << "1";
        QTest::newRow("(1,1,0) under 2[110]") << "2[110]" << Vec3{1, 1, 0} << "2";
        QTest::newRow("origin under 2/m") << "2/m" << Vec3{0, 0, 0} << "2/m";
        QTest::newRow("origin under 4/m") << "4/m" << Vec3{0, 0, 0} << "4/m..";
        QTest::newRow("origin under -1") << "-1" << Vec3{0, 0, 0} << "-1";
        QTest::newRow("negative zeros under 4/mmm") << "4/mmm" << Vec3{-0.0, 3, -0.0} << "m2m.";
        // The values the window has always shown for the cube's group.
        QTest::newRow("m-3m origin") << "m-3m" << Vec3{0, 0, 0} << "m-3m";
        QTest::newRow("m-3m axis") << "m-3m" << Vec3{3, 0, 0} << "4m.m";
        QTest::newRow("m-3m body diagonal") << "m-3m" << Vec3{1.5, 1.5, 1.5} << ".3m";
        QTest::newRow("m-3m face diagonal") << "m-3m" << Vec3{0, 2, -2} << "m.m2";
        QTest::newRow("m-3m plane z = 0") << "m-3m" << Vec3{4, -1, 0} << "m..";
        QTest::newRow("m-3m plane x = y") << "m-3m" << Vec3{2, 2, -7} << "..m";
        QTest::newRow("m-3m general") << "m-3m" << Vec3{2, 5, 1} << "1";
    }

    void siteSymmetryUnderAGroup() {
        QFETCH(QString, group);
        QFETCH(Vec3, input);
        QFETCH(QString, site);
        const model::PointGroup& g = model::findPointGroup(group.toStdString());
        QCOMPARE(text(model::groupOrbit(g, input).siteSymmetry), site);
    }

    // Under m-3m the members are the table's entries, and the orbit tells which of them keep
    // the vector in place.
    void orbitUnderTheWholeCube_data() {
        QTest::addColumn<Vec3>("input");
        QTest::addColumn<int>("distinct");
        QTest::addColumn<QList<int>>("stabiliser");
        QTest::newRow("origin") << Vec3{0, 0, 0} << 1 << everyOperation();
        QTest::newRow("on +x") << Vec3{3, 0, 0} << 6 << QList<int>{0, 3, 18, 21, 24, 27, 30, 33};
        QTest::newRow("on -z") << Vec3{0, 0, -2} << 6 << QList<int>{0, 4, 6, 10, 12, 16, 18, 22};
        QTest::newRow("face diagonal [110]") << Vec3{2, 2, 0} << 12 << QList<int>{0, 4, 30, 34};
        QTest::newRow("face diagonal [01-1]") << Vec3{0, 2, -2} << 12 << QList<int>{0, 6, 27, 45};
        QTest::newRow("body diagonal") << Vec3{1.5, 1.5, 1.5} << 8 << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("in the plane z = 0") << Vec3{4, -1, 0} << 24 << QList<int>{0, 30};
        QTest::newRow("general") << Vec3{2, 5, 1} << 48 << QList<int>{0};
        // Images of -0 come out as +0; a bitwise comparison would lose all but the identity.
        QTest::newRow("on +y with negative zeros")
            << Vec3{-0.0, 3, -0.0} << 6 << QList<int>{0, 5, 6, 11, 30, 35, 36, 41};
    }

    void orbitUnderTheWholeCube() {
        QFETCH(Vec3, input);
        QFETCH(int, distinct);
        QFETCH(QList<int>, stabiliser);
        const model::GroupOrbit orbit =
            model::groupOrbit(model::holohedry(model::cubicAxes()), input);
        QCOMPARE(orbit.distinctImages, distinct);
        QCOMPARE(listOf(orbit.stabiliser), stabiliser);
    }

    // The hexagonal axes' own sites: (1, 2, 0) lies on a 2-fold and two mirrors of 6/mmm.
    void siteSymmetryInHexagonalAxes_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("input");
        QTest::addColumn<int>("distinct");
        QTest::addColumn<QString>("site");
        QTest::newRow("general") << "6/mmm" << Vec3{3, 1, 1} << 24 << "1";
        QTest::newRow("x,2x,0") << "6/mmm" << Vec3{1, 2, 0} << 6 << "mm2";
        QTest::newRow("x,0,0") << "6/mmm" << Vec3{3, 0, 0} << 6 << "m2m";
        QTest::newRow("0,0,z") << "6/mmm" << Vec3{0, 0, 2} << 2 << "6mm";
        QTest::newRow("x,-x,z under -6m2") << "-6m2" << Vec3{1, -1, 3} << 6 << ".m.";
        QTest::newRow("x,0,0 under 321") << "321" << Vec3{2, 0, 0} << 3 << ".2.";
        QTest::newRow("origin under -6") << "-6" << Vec3{0, 0, 0} << 1 << "-6..";
    }

    void siteSymmetryInHexagonalAxes() {
        QFETCH(QString, group);
        QFETCH(Vec3, input);
        QFETCH(int, distinct);
        QFETCH(QString, site);
        const model::GroupOrbit orbit =
            model::groupOrbit(model::findPointGroup(group.toStdString()), input);
        QCOMPARE(orbit.distinctImages, distinct);
        QCOMPARE(text(orbit.siteSymmetry), site);
    }

    // The tip's "also" list: the entries of the group with the same image, and for a pole the
    // other poles too.
    void otherEntriesWithSameImage_data() {
        QTest::addColumn<Vec3>("input");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QList<int>>("others");
        QTest::newRow("corner") << Vec3{1, 1, 1} << 7 << QList<int>{6, 8, 9, 10, 11};
        QTest::newRow("general") << Vec3{2, 5, 1} << 7 << QList<int>{};
        QTest::newRow("operation leaves out the poles")
            << Vec3{1, 0, 0} << 0 << QList<int>{3, 18, 21, 24, 27, 30, 33};
        QTest::newRow("pole names the operations")
            << Vec3{1, 0, 0} << 48 << QList<int>{0, 3, 18, 21, 24, 27, 30, 33};
        QTest::newRow("pole names the other poles")
            << Vec3{1, 0, 0} << 51 << QList<int>{50, 52, 53};
    }

    void otherEntriesWithSameImage() {
        QFETCH(Vec3, input);
        QFETCH(int, entry);
        QFETCH(QList<int>, others);
        QCOMPARE(
            listOf(model::entriesWithSameImage(sceneWithOrbit(input), entry, everyCubicEntry())),
            others);
    }

    // A turn of the view moves the drawn points only; the images come from the table.
    void turnedPointsChangeNothing() {
        model::SceneState turned = sceneWithOrbit({2, 2, 0});
        for (Vec3& p : turned.OrbitPoint) {
            p = {9, 9, 9};
        }
        QCOMPARE(listOf(model::entriesWithSameImage(turned, 0, everyCubicEntry())),
                 (QList<int>{4, 30, 34}));
    }

    void entriesOutsideTheTableAreRefused() {
        const model::SceneState state = sceneWithOrbit({2, 5, 1});
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 model::entriesWithSameImage(state, -1, everyCubicEntry()));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 model::entriesWithSameImage(state, 54, everyCubicEntry()));
        const model::SceneState hexagonal = sceneWithOrbit({2, 1, 1}, model::hexagonalAxes());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 model::entriesWithSameImage(hexagonal, 30, everyCubicEntry()));
    }

    // Under mmm, (1,0,0) has two images, each reached by four operations.
    void operationsWithTheSameImage() {
        const model::PointGroup& g = model::findPointGroup("mmm");
        const model::GroupOrbit orbit = model::groupOrbit(g, {1, 0, 0});
        QCOMPARE(orbit.distinctImages, 2);
        QCOMPARE(orbit.stabiliser.size(), std::size_t{4});
        QCOMPARE(orbit.stabiliser.front(), 0);
        QCOMPARE(static_cast<int>(orbit.sameImage.size()), g.order());
        const std::vector<int> others(orbit.stabiliser.begin() + 1, orbit.stabiliser.end());
        QCOMPARE(orbit.sameImage.front(), others);
        for (int p = 0; p < g.order(); ++p) {
            QCOMPARE(orbit.sameImage[p].size(), std::size_t{3});
            for (const int q : orbit.sameImage[p]) {
                QVERIFY(q != p);
                QVERIFY(model::samePoint(model::imageUnder(*g.family, g.members[q], {1, 0, 0}),
                                         model::imageUnder(*g.family, g.members[p], {1, 0, 0})));
            }
        }
        const model::GroupOrbit general = model::groupOrbit(g, {2, 5, 1});
        QCOMPARE(general.distinctImages, 8);
        QVERIFY(std::all_of(general.sameImage.begin(), general.sameImage.end(),
                            [](const std::vector<int>& same) { return same.empty(); }));
    }

    void nonFiniteVectorIsRefused() {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        try {
            model::groupOrbit(model::findPointGroup("4mm"), {1, nan, 2});
            QFAIL("a NaN was taken");
        } catch (const std::invalid_argument& e) {
            QVERIFY(std::string(e.what()).find("nan") != std::string::npos);
        }
    }
};

QTEST_APPLESS_MAIN(GroupOrbitTest)
#include "test_group_orbit.moc"

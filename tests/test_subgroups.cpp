// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

#include "model/groups/point_group_catalogue.h"
#include "model/groups/subgroups.h"

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

const model::Family& familyNamed(const QString& name) {
    return name == "hexagonal" ? model::hexagonalAxes() : model::cubicAxes();
}

}  // namespace

class SubgroupsTest : public QObject {
    Q_OBJECT

private slots:
    // Closure finds every subgroup of each holohedry, and conjugation sorts them into classes.
    void subgroupsAndClasses_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("subgroups");
        QTest::addColumn<int>("classes");
        QTest::newRow("cubic") << "cubic" << 98 << 33;
        QTest::newRow("hexagonal") << "hexagonal" << 54 << 32;
    }

    void subgroupsAndClasses() {
        QFETCH(QString, family);
        QFETCH(int, subgroups);
        QFETCH(int, classes);
        const model::Family& f = familyNamed(family);
        QCOMPARE(static_cast<int>(model::subgroupsOf(f).size()), subgroups);
        QCOMPARE(static_cast<int>(model::subgroupClassesOf(f).size()), classes);
        QCOMPARE(static_cast<int>(model::pointGroupsOf(f).size()), classes);
        int members = 0;
        for (const model::PointGroup& g : model::pointGroupsOf(f)) {
            members += g.conjugates;
        }
        QCOMPARE(members, subgroups);
    }

    // The Tables' 32 types, each with its order, its Schoenflies symbol and how many classes of
    // subgroups it has in cubic and in hexagonal axes.
    void typesWithOrdersAndClasses_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("schoenflies");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("cubicClasses");
        QTest::addColumn<int>("hexagonalClasses");
        const std::array<std::tuple<const char*, const char*, int, int, int>, 32> facts{{
            {"1", "C1", 1, 1, 1},     {"-1", "Ci", 2, 1, 1},     {"2", "C2", 2, 2, 3},
            {"m", "Cs", 2, 2, 3},     {"2/m", "C2h", 4, 2, 3},   {"222", "D2", 4, 2, 1},
            {"mm2", "C2v", 4, 3, 3},  {"mmm", "D2h", 8, 2, 1},   {"4", "C4", 4, 1, 0},
            {"-4", "S4", 4, 1, 0},    {"4/m", "C4h", 8, 1, 0},   {"422", "D4", 8, 1, 0},
            {"4mm", "C4v", 8, 1, 0},  {"-42m", "D2d", 8, 2, 0},  {"4/mmm", "D4h", 16, 1, 0},
            {"3", "C3", 3, 1, 1},     {"-3", "C3i", 6, 1, 1},    {"32", "D3", 6, 1, 2},
            {"3m", "C3v", 6, 1, 2},   {"-3m", "D3d", 12, 1, 2},  {"6", "C6", 6, 0, 1},
            {"-6", "C3h", 6, 0, 1},   {"6/m", "C6h", 12, 0, 1},  {"622", "D6", 12, 0, 1},
            {"6mm", "C6v", 12, 0, 1}, {"-6m2", "D3h", 12, 0, 2}, {"6/mmm", "D6h", 24, 0, 1},
            {"23", "T", 12, 1, 0},    {"m-3", "Th", 24, 1, 0},   {"432", "O", 24, 1, 0},
            {"-43m", "Td", 24, 1, 0}, {"m-3m", "Oh", 48, 1, 0},
        }};
        for (const auto& [type, schoenflies, order, cubic, hexagonal] : facts) {
            QTest::newRow(type) << type << schoenflies << order << cubic << hexagonal;
        }
    }

    void typesWithOrdersAndClasses() {
        QFETCH(QString, type);
        QFETCH(QString, schoenflies);
        QFETCH(int, order);
        QFETCH(int, cubicClasses);
        QFETCH(int, hexagonalClasses);
        std::map<const model::Family*, int> found;
        for (const model::PointGroup& g : model::pointGroups()) {
            if (text(g.type.symbol) == type) {
                ++found[g.family];
                QCOMPARE(g.order(), order);
                QCOMPARE(text(g.type.schoenflies), schoenflies);
            }
        }
        QCOMPARE(found[&model::cubicAxes()], cubicClasses);
        QCOMPARE(found[&model::hexagonalAxes()], hexagonalClasses);
    }

    // Conjugate subgroups have one type, and a class holds each of its members once.
    void classesHoldConjugatesOfOneType() {
        for (const model::Family* family : model::families()) {
            for (const auto& members : model::subgroupClassesOf(*family)) {
                const std::set<model::OperationMask> distinct(members.begin(), members.end());
                QCOMPARE(distinct.size(), members.size());
                for (const int g : {1, family->order() - 1}) {
                    QVERIFY(distinct.count(model::conjugated(*family, members.front(), g)) == 1);
                }
            }
        }
    }

    // A known mistake: m-3 is taken for m-3m's half with the 4-fold axes.
    void mThreeHasTwoFoldAxesAlongXYZ() {
        const model::PointGroup& g = model::findPointGroup("m-3");
        std::map<std::string, int> alongAxes;
        for (int k = 0; k < g.order(); ++k) {
            const model::OperationFacts& e = g.facts(k);
            QVERIFY2(e.type != "4" && e.type != "-4", e.seitz.c_str());
            if (std::count(e.axis.begin(), e.axis.end(), 0) == 2) {
                ++alongAxes[e.type];
            }
        }
        QCOMPARE(alongAxes, (std::map<std::string, int>{{"2", 3}, {"m", 3}}));
    }
};

QTEST_APPLESS_MAIN(SubgroupsTest)
#include "test_subgroups.moc"

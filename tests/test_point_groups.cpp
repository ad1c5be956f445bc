// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <algorithm>
#include <set>
#include <stdexcept>

#include "model/groups/orientation_words.h"
#include "model/groups/point_group_catalogue.h"
#include "model/groups/symmetry_frame.h"
#include "model/words.h"

using model::ExactVec;

Q_DECLARE_METATYPE(ExactVec)

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

bool hasElementAlong(const model::PointGroup& g, const std::string& type, const ExactVec& axis) {
    for (int k = 0; k < g.order(); ++k) {
        if (g.facts(k).type == type && model::sameLine(g.facts(k).axis, axis)) {
            return true;
        }
    }
    return false;
}

std::string marked(const char* /*scope*/, const char* source) {
    return std::string("<") + source + ">";
}

}  // namespace

class PointGroupsTest : public QObject {
    Q_OBJECT

private slots:
    // Names are typed on the command line: unique, ASCII, without spaces, and found again.
    void everyNameIsFoundAgain() {
        std::set<std::string> names;
        for (const model::PointGroup& g : model::pointGroups()) {
            QVERIFY2(names.insert(g.name).second, g.name.c_str());
            QVERIFY(std::all_of(g.name.begin(), g.name.end(),
                                [](char c) { return c > ' ' && c <= '~'; }));
            QCOMPARE(&model::findPointGroup(g.name), &g);
        }
    }

    void unknownNameIsRefusedByName() {
        try {
            model::findPointGroup("5mm");
            QFAIL("5mm was found");
        } catch (const std::invalid_argument& e) {
            QVERIFY(std::string(e.what()).find("\"5mm\"") != std::string::npos);
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, model::findPointGroup("4/MMM"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, model::findPointGroup(" 432"));
    }

    // The standard class of a type takes the type's own symbol, the others what sets them
    // apart; in hexagonal axes every position is written, and a name a cubic-axes group has too
    // ends ":H".
    void namesOfTypesWithSeveralClasses_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("1") << "1" << QStringList{"1", "1:H"};
        QTest::newRow("2") << "2" << QStringList{"2", "2[110]", "211", "121", "112"};
        QTest::newRow("m") << "m" << QStringList{"m", "m[110]", "m11", "1m1", "11m"};
        QTest::newRow("2/m") << "2/m" << QStringList{"2/m", "2/m[110]", "2/m11", "12/m1", "112/m"};
        QTest::newRow("222") << "222" << QStringList{"222", "2.22", "222:H"};
        QTest::newRow("mm2") << "mm2"
                             << QStringList{"mm2", "2.mm", "mm2[110]", "mm2:H", "2mm", "m2m"};
        QTest::newRow("mmm") << "mmm" << QStringList{"mmm", "m.mm", "mmm:H"};
        QTest::newRow("-42m") << "-42m" << QStringList{"-42m", "-4m2"};
        QTest::newRow("3") << "3" << QStringList{"3", "3:H"};
        QTest::newRow("32") << "32" << QStringList{"32", "321", "312"};
        QTest::newRow("3m") << "3m" << QStringList{"3m", "3m1", "31m"};
        QTest::newRow("-3m") << "-3m" << QStringList{"-3m", "-3m1", "-31m"};
        QTest::newRow("-6m2") << "-6m2" << QStringList{"-6m2", "-62m"};
        QTest::newRow("6/mmm") << "6/mmm" << QStringList{"6/mmm"};
    }

    void namesOfTypesWithSeveralClasses() {
        QFETCH(QString, type);
        QFETCH(QStringList, names);
        QStringList found;
        for (const model::PointGroup& g : model::pointGroups()) {
            if (text(g.type.symbol) == type) {
                found.append(text(g.name));
            }
        }
        QCOMPARE(found, names);
    }

    // Each family from its holohedry down to 1, cubic axes first; within one order cubic,
    // tetragonal, hexagonal, trigonal, orthorhombic, monoclinic, triclinic.
    void listRunsDownByOrderAndSystem_data() {
        QTest::addColumn<bool>("hexagonal");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("cubic") << false << "m-3m"
                               << "1";
        QTest::newRow("hexagonal") << true << "6/mmm"
                                   << "1:H";
    }

    void listRunsDownByOrderAndSystem() {
        QFETCH(bool, hexagonal);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const model::Family& family = hexagonal ? model::hexagonalAxes() : model::cubicAxes();
        const auto groups = model::pointGroupsOf(family);
        QCOMPARE(text(groups.front().name), first);
        QCOMPARE(text(groups.back().name), last);
        for (std::size_t i = 1; i < groups.size(); ++i) {
            const model::PointGroup& a = groups[i - 1];
            const model::PointGroup& b = groups[i];
            QVERIFY(a.order() >= b.order());
            if (a.order() == b.order()) {
                QVERIFY2(a.type.system <= b.type.system, (a.name + " before " + b.name).c_str());
            }
        }
        // Made on its own, the holohedry is the list's first, operation for operation.
        const model::PointGroup& whole = model::holohedry(family);
        QCOMPARE(text(whole.name), first);
        QCOMPARE(whole.order(), family.order());
        QCOMPARE(whole.members, groups.front().members);
        QCOMPARE(&model::pointGroups().front(), &model::pointGroupsOf(model::cubicAxes()).front());
    }

    // Principal and unique axes along z where the class allows it, 3-fold axes along [111].
    void standardSetting_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("element");
        QTest::addColumn<ExactVec>("axis");
        const ExactVec z{0, 0, 1};
        const ExactVec bodyDiagonal{1, 1, 1};
        const ExactVec faceDiagonal{1, 1, 0};
        for (const char* g : {"4/mmm", "4/m", "422", "4mm", "4"}) {
            QTest::newRow(g) << g << "4" << z;
        }
        for (const char* g : {"-42m", "-4m2", "-4"}) {
            QTest::newRow(g) << g << "-4" << z;
        }
        for (const char* g : {"mmm", "m.mm", "222", "2.22", "mm2", "2.mm", "2/m", "2"}) {
            QTest::newRow(g) << g << "2" << z;
        }
        QTest::newRow("m") << "m"
                           << "m" << z;
        for (const char* g : {"mm2[110]", "2/m[110]", "2[110]"}) {
            QTest::newRow(g) << g << "2" << faceDiagonal;
        }
        QTest::newRow("m[110]") << "m[110]"
                                << "m" << faceDiagonal;
        for (const char* g : {"-3m", "32", "3m", "3"}) {
            QTest::newRow(g) << g << "3" << bodyDiagonal;
        }
        QTest::newRow("-3") << "-3"
                            << "-3" << bodyDiagonal;
    }

    void standardSetting() {
        QFETCH(QString, group);
        QFETCH(QString, element);
        QFETCH(ExactVec, axis);
        QVERIFY(hasElementAlong(model::findPointGroup(group.toStdString()), element.toStdString(),
                                axis));
    }

    // In hexagonal axes the principal axis is c, and a class takes the member along the earliest
    // directions: [100] before [010] and [110], [1-10] before [120].
    void hexagonalSettings_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("element");
        QTest::addColumn<ExactVec>("axis");
        const ExactVec c{0, 0, 1};
        for (const char* g : {"6/mmm", "6/m", "622", "6mm", "6"}) {
            QTest::newRow(g) << g << "6" << c;
        }
        for (const char* g : {"-6m2", "-62m", "-6"}) {
            QTest::newRow(g) << g << "-6" << c;
        }
        for (const char* g : {"-3m1", "-31m", "321", "312", "3m1", "31m", "3:H"}) {
            QTest::newRow(g) << g << "3" << c;
        }
        QTest::newRow("321's 2-fold") << "321"
                                      << "2" << ExactVec{1, 0, 0};
        QTest::newRow("312's 2-fold") << "312"
                                      << "2" << ExactVec{1, -1, 0};
        QTest::newRow("3m1's mirror") << "3m1"
                                      << "m" << ExactVec{1, 0, 0};
        QTest::newRow("31m's mirror") << "31m"
                                      << "m" << ExactVec{1, -1, 0};
        QTest::newRow("-6m2's mirror") << "-6m2"
                                       << "m" << ExactVec{1, 0, 0};
        QTest::newRow("-62m's 2-fold") << "-62m"
                                       << "2" << ExactVec{1, 0, 0};
        QTest::newRow("121") << "121"
                             << "2" << ExactVec{1, 0, 0};
        QTest::newRow("112") << "112"
                             << "2" << ExactVec{1, -1, 0};
        QTest::newRow("211") << "211"
                             << "2" << c;
        QTest::newRow("mm2:H") << "mm2:H"
                               << "2" << ExactVec{1, 2, 0};
    }

    void hexagonalSettings() {
        QFETCH(QString, group);
        QFETCH(QString, element);
        QFETCH(ExactVec, axis);
        QVERIFY(hasElementAlong(model::findPointGroup(group.toStdString()), element.toStdString(),
                                axis));
    }

    // The variants of mm2 and 222 lie with their secondary elements along the face diagonals.
    void variantsLieAlongFaceDiagonals() {
        QVERIFY(hasElementAlong(model::findPointGroup("2.mm"), "m", {1, 1, 0}));
        QVERIFY(hasElementAlong(model::findPointGroup("mm2"), "m", {1, 0, 0}));
        QVERIFY(hasElementAlong(model::findPointGroup("2.22"), "2", {1, -1, 0}));
        QVERIFY(hasElementAlong(model::findPointGroup("-4m2"), "m", {1, 0, 0}));
        QVERIFY(hasElementAlong(model::findPointGroup("-42m"), "2", {1, 0, 0}));
        QVERIFY(hasElementAlong(model::findPointGroup("mm2[110]"), "m", {0, 0, 1}));
    }

    void orientationInWords_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("words");
        QTest::newRow("mm2") << "mm2"
                             << "2-fold axis along [001]; mirrors normal to [100] and [010]";
        QTest::newRow("2.mm") << "2.mm"
                              << "2-fold axis along [001]; mirrors normal to [1-10] and [110]";
        QTest::newRow("mm2[110]") << "mm2[110]"
                                  << "2-fold axis along [110]; mirrors normal to [001] and [1-10]";
        QTest::newRow("m-3") << "m-3"
                             << "-3 axes along <111>; 2-fold axes along <100>; mirrors normal to "
                                "<100>; centre of inversion";
        QTest::newRow("-4m2") << "-4m2"
                              << "-4 axis along [001]; 2-fold axes along [1-10] and [110]; "
                                 "mirrors normal to [100] and [010]";
        QTest::newRow("32") << "32"
                            << "3-fold axis along [111]; 2-fold axes along [1-10], [01-1] and "
                               "[-101]";
        QTest::newRow("1") << "1"
                           << "the identity alone";
        QTest::newRow("6mm") << "6mm"
                             << "6-fold axis along [001]; mirrors normal to <100> and <1-10>";
        QTest::newRow("-6m2") << "-6m2"
                              << "-6 axis along [001]; 2-fold axes along <1-10>; mirrors normal "
                                 "to [001] and <100>";
        QTest::newRow("2mm") << "2mm"
                             << "2-fold axis along [001]; mirrors normal to [100] and [120]";
    }

    void orientationInWords() {
        QFETCH(QString, group);
        QFETCH(QString, words);
        QCOMPARE(text(model::orientationWords(model::findPointGroup(group.toStdString()))), words);
    }

    // Every word passes the translation hook; the directions are notation and stay.
    void orientationWordsAreTranslated() {
        model::setTranslator(marked);
        const std::string words = model::orientationWords(model::findPointGroup("mm2"));
        model::setTranslator(nullptr);
        QCOMPARE(text(words), QString("<2-fold axis along [001]>; <mirrors normal to <[100] and "
                                      "[010]>>"));
    }
};

QTEST_APPLESS_MAIN(PointGroupsTest)
#include "test_point_groups.moc"

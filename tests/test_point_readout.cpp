// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>
#include <QtTest>

#include "model/entry_description.h"
#include "model/groups/point_group_catalogue.h"
#include "scene_fixture.h"
#include "view/point_readout.h"

// What the tool tip says of a point: the operation, the other operations that give the same
// point, and the orbit.
class PointReadoutTest : public QObject {
    Q_OBJECT

private slots:
    void readout_data() {
        QTest::addColumn<model::Vec3>("input");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("polesShown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("group");
        QTest::newRow("a rotoinversion, every image its own")
            << model::Vec3{2, 5, 1} << 7 << false
            << QString(
                   "Entry 7: -3+ -x,x,-x; 0,0,0 · signs −,+,+\n"
                   "rotoinversion: rotation by +120° about [−1 1 −1], then inversion\n"
                   "matrix -z,x,y · image (-1, 2, 5)\n"
                   "under m-3m (Oh): 48 distinct points · site symmetry 1")
            << QString("m-3m");
        QTest::newRow("a corner of (1, 1, 1), where six operations meet")
            << model::Vec3{1, 1, 1} << 0 << false
            << QString(
                   "Entry 0: 1 · signs +,+,+\nidentity\nmatrix x,y,z · image (1, 1, 1)\n"
                   "also: 1: 3+ x,x,x · 2: 3- x,x,x · 3: m x,y,y\n"
                   "    4: m x,x,z · 5: m x,y,x\n"
                   "under m-3m (Oh): 8 distinct points · site symmetry .3m")
            << QString("m-3m");
        QTest::newRow("a hidden pole on an operation's point")
            << model::Vec3{1, 0, 0} << 48 << false
            << QString(
                   "Entry 48: projection onto +x\nhidden: DispPolePoint is off\n"
                   "matrix x,0,0 · image (1, 0, 0)\n"
                   "also: 0: 1 · 3: m x,y,y · 18: m x,0,z\n"
                   "    21: 4+ x,0,0 · 24: 2 x,0,0 · 27: m x,y,-y\n"
                   "    30: m x,y,0 · 33: 4- x,0,0\n"
                   "under m-3m (Oh): 6 distinct points · site symmetry 4m.m")
            << QString("m-3m");
        QTest::newRow("a pole drawn")
            << model::Vec3{2, 5, 1} << 53 << true
            << QString(
                   "Entry 53: projection onto −z\nshown\nmatrix 0,0,-z · image (0, 0, -1)\n"
                   "under m-3m (Oh): 48 distinct points · site symmetry 1")
            << QString("m-3m");
        QTest::newRow("a sign block of its own, the inversion's")
            << model::Vec3{2, 5, 1} << 42 << false
            << QString(
                   "Entry 42: -1 0,0,0 · signs −,−,−\ninversion through the origin\n"
                   "matrix -x,-y,-z · image (-2, -5, -1)\n"
                   "under m-3m (Oh): 48 distinct points · site symmetry 1")
            << QString("m-3m");
        // Under a subgroup the tip lists its operations alone and names it with the orbit.
        QTest::newRow("a corner of (1, 1, 1) under 432, its mirrors left out")
            << model::Vec3{1, 1, 1} << 0 << false
            << QString(
                   "Entry 0: 1 · signs +,+,+\nidentity\nmatrix x,y,z · image (1, 1, 1)\n"
                   "also: 1: 3+ x,x,x · 2: 3- x,x,x\n"
                   "under 432 (O): 8 distinct points · site symmetry .3.")
            << QString("432");
        QTest::newRow("a pole on an axis under 4/mmm, in its own directions")
            << model::Vec3{1, 0, 0} << 48 << false
            << QString(
                   "Entry 48: projection onto +x\nhidden: DispPolePoint is off\n"
                   "matrix x,0,0 · image (1, 0, 0)\n"
                   "also: 0: 1 · 18: m x,0,z · 24: 2 x,0,0\n"
                   "    30: m x,y,0\n"
                   "under 4/mmm (D4h): 4 distinct points · site symmetry m2m.")
            << QString("4/mmm");
        // The points behind the eye are counted as the picture leaves them out: one place once,
        // a pole only while the poles are shown.
        QTest::newRow("eight operations onto one point behind the eye")
            << model::Vec3{100, 0, 0} << 0 << false
            << QString(
                   "Entry 0: 1 · signs +,+,+\nidentity\nmatrix x,y,z · image (100, 0, 0)\n"
                   "also: 3: m x,y,y · 18: m x,0,z · 21: 4+ x,0,0\n"
                   "    24: 2 x,0,0 · 27: m x,y,-y · 30: m x,y,0\n"
                   "    33: 4- x,0,0\n"
                   "under m-3m (Oh): 6 distinct points · site symmetry 4m.m\n"
                   "1 point behind the eye, not drawn")
            << QString("m-3m");
        QTest::newRow("behind the eye, a pole among them when shown")
            << model::Vec3{2, 100, 1} << 53 << true
            << QString(
                   "Entry 53: projection onto −z\nshown\nmatrix 0,0,-z · image (0, 0, -1)\n"
                   "under m-3m (Oh): 48 distinct points · site symmetry 1\n"
                   "9 points behind the eye, not drawn")
            << QString("m-3m");
        QTest::newRow("behind the eye, the poles hidden")
            << model::Vec3{2, 100, 1} << 53 << false
            << QString(
                   "Entry 53: projection onto −z\nhidden: DispPolePoint is off\n"
                   "matrix 0,0,-z · image (0, 0, -1)\n"
                   "under m-3m (Oh): 48 distinct points · site symmetry 1\n"
                   "8 points behind the eye, not drawn")
            << QString("m-3m");
        QTest::newRow("behind the eye under 432, its operations alone counted")
            << model::Vec3{2, 100, 1} << 53 << false
            << QString(
                   "Entry 53: projection onto −z\nhidden: DispPolePoint is off\n"
                   "matrix 0,0,-z · image (0, 0, -1)\n"
                   "under 432 (O): 24 distinct points · site symmetry 1\n"
                   "4 points behind the eye, not drawn")
            << QString("432");
    }

    void readout() {
        QFETCH(model::Vec3, input);
        QFETCH(int, entry);
        QFETCH(bool, polesShown);
        QFETCH(QString, text);
        QFETCH(QString, group);
        const model::SceneState scene = sceneWithOrbit(input);
        const std::string readout = view::pointReadout(
            scene, view::orbitUnder(scene, model::findPointGroup(group.toStdString())), entry,
            polesShown);
        QCOMPARE(QString::fromStdString(readout), text);
    }

    // The orbit's count is told in the singular for the origin, the one point of its orbit.
    void countsTheOrbit_data() {
        QTest::addColumn<model::Vec3>("input");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("the origin")
            << model::Vec3{0, 0, 0}
            << QString("under m-3m (Oh): 1 distinct point · site symmetry m-3m");
        QTest::newRow("an axis") << model::Vec3{0, 0, 3}
                                 << QString(
                                        "under m-3m (Oh): 6 distinct points · site symmetry 4m.m");
    }

    void countsTheOrbit() {
        QFETCH(model::Vec3, input);
        QFETCH(QString, lastLine);
        const model::SceneState scene = sceneWithOrbit(input);
        const QString readout = QString::fromStdString(view::pointReadout(
            scene, view::orbitUnder(scene, model::holohedry(model::cubicAxes())), 0, false));
        QCOMPARE(readout.section('\n', -1), lastLine);
    }

    // At the origin all 48 operations give one point: the orbit says "1 distinct point", and
    // the other 47 come in lines of three whole items, in order, none left out.
    void longListWrapsIntoWholeItems() {
        const model::SceneState scene = sceneWithOrbit({0, 0, 0});
        const QStringList lines =
            QString::fromStdString(
                view::pointReadout(
                    scene, view::orbitUnder(scene, model::holohedry(model::cubicAxes())), 0, false))
                .split('\n');
        QCOMPARE(lines.last(), QString("under m-3m (Oh): 1 distinct point · site symmetry m-3m"));
        const qsizetype first = lines.indexOf(QRegularExpression("^also: .*"));
        QCOMPARE(first, 3);
        QStringList items;
        for (qsizetype k = first; k < lines.size() - 1; ++k) {
            const QString line = k == first ? lines[k].mid(QString("also: ").size()) : lines[k];
            QVERIFY2(k == first || line.startsWith("    "), qPrintable(line));
            const QStringList onLine = line.trimmed().split(" · ");
            QVERIFY2(onLine.size() <= 3, qPrintable(line));
            QVERIFY2(k == lines.size() - 2 || onLine.size() == 3, qPrintable(line));
            items += onLine;
        }
        QCOMPARE(items.size(), 47);
        for (int other = 1; other < 48; ++other) {
            const QString item = items[other - 1];
            QVERIFY2(item.startsWith(QString("%1: ").arg(other)), qPrintable(item));
            QCOMPARE(item.mid(item.indexOf(": ") + 2),
                     QString::fromStdString(model::describeEntry(scene, other).symbol));
        }
    }
};

QTEST_GUILESS_MAIN(PointReadoutTest)
#include "test_point_readout.moc"

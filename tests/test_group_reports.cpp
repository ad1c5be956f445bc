// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "model/groups/point_group_catalogue.h"
#include "model/reports/group_list_report.h"
#include "model/reports/position_report.h"

class GroupReportsTest : public QObject {
    Q_OBJECT

private slots:
    void groupListHasAHeaderAndARowAGroup() {
        const QStringList lines =
            QString::fromStdString(model::groupListReport()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 66);
        QCOMPARE(lines.front(), QString("name\ttype\torder\torientation\taxes\tschoenflies"));
        QCOMPARE(lines[1].section('\t', 0, 2), QString("m-3m\tm-3m\t48"));
        QVERIFY(
            lines.contains("mm2[110]\tmm2\t4\t2-fold axis along [110]; mirrors normal to "
                           "[001] and [1-10]\tcubic\tC2v"));
        QVERIFY(lines.contains(
            "-6m2\t-6m2\t12\t-6 axis along [001]; 2-fold axes along <1-10>; mirrors normal to "
            "[001] and <100>\thexagonal\tD3h"));
        QCOMPARE(lines.back(), QString("1:H\t1\t1\tthe identity alone\thexagonal\tC1"));
    }

    void positionReportHasAHeaderAndARowAPosition() {
        const QStringList lines =
            QString::fromStdString(model::positionReport(model::findPointGroup("4/mmm")))
                .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.front(), QString("multiplicity\tsite symmetry\tcoordinates"));
        QCOMPARE(lines[1], QString("16\t1\tx,y,z"));
        QVERIFY(lines.contains("4\tm.2m\tx,x,0"));
        QCOMPARE(lines.back(), QString("1\t4/mmm\t0,0,0"));
    }

    // Under hexagonal axes the coordinates are along a1, a2 and c.
    void hexagonalPositionReport() {
        const QStringList lines =
            QString::fromStdString(model::positionReport(model::findPointGroup("6/mmm")))
                .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[1], QString("24\t1\tx,y,z"));
        QCOMPARE(lines.back(), QString("1\t6/mmm\t0,0,0"));
    }
};

QTEST_APPLESS_MAIN(GroupReportsTest)
#include "test_group_reports.moc"

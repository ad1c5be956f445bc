// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QStringList>
#include <QtTest>

#include "model/reports/orbit_table.h"
#include "scene_fixture.h"

namespace {

constexpr int kColumns = 9;

QStringList lines(const model::Vec3& input, bool polesDrawn = false) {
    return QString::fromStdString(model::orbitTable(sceneWithOrbit(input), polesDrawn)).split('\n');
}

}  // namespace

// The printed table names every entry as the window does, with its image of the vector.
class OrbitTableTest : public QObject {
    Q_OBJECT

private slots:
    // The comments are the summary and, only where the unturned picture leaves any point out,
    // the count of the different points behind the eye.
    void summaryAndHeader_data() {
        QTest::addColumn<model::Vec3>("input");
        QTest::addColumn<bool>("polesDrawn");
        QTest::addColumn<QStringList>("comments");
        QTest::newRow("a face diagonal")
            << model::Vec3{1, 1, 0} << false
            << QStringList{"# orbit of (1, 1, 0): 12 distinct points, site symmetry m.m2"};
        QTest::newRow("a general vector, fractions shown as the boxes show them")
            << model::Vec3{2.5, -5, 1e20} << false
            << QStringList{"# orbit of (2.5, -5, 1E+20): 48 distinct points, site symmetry 1",
                           "# 8 points behind the eye, not drawn"};
        QTest::newRow("eight operations onto one point behind the eye")
            << model::Vec3{100, 0, 0} << false
            << QStringList{"# orbit of (100, 0, 0): 6 distinct points, site symmetry 4m.m",
                           "# 1 point behind the eye, not drawn"};
        QTest::newRow("the pole behind the eye counted with the poles")
            << model::Vec3{2, 100, 1} << true
            << QStringList{"# orbit of (2, 100, 1): 48 distinct points, site symmetry 1",
                           "# 9 points behind the eye, not drawn"};
        QTest::newRow("the pole behind the eye left out without them")
            << model::Vec3{2, 100, 1} << false
            << QStringList{"# orbit of (2, 100, 1): 48 distinct points, site symmetry 1",
                           "# 8 points behind the eye, not drawn"};
        QTest::newRow("at the eye's depth is behind it")
            << model::Vec3{50, 1, 0} << false
            << QStringList{"# orbit of (50, 1, 0): 24 distinct points, site symmetry m..",
                           "# 4 points behind the eye, not drawn"};
        QTest::newRow("the origin, one point")
            << model::Vec3{0, 0, 0} << false
            << QStringList{"# orbit of (0, 0, 0): 1 distinct point, site symmetry m-3m"};
    }

    void summaryAndHeader() {
        QFETCH(model::Vec3, input);
        QFETCH(bool, polesDrawn);
        QFETCH(QStringList, comments);
        const QStringList table = lines(input, polesDrawn);
        const auto headerAt = comments.size();
        // The last line ends the table.
        QCOMPARE(table.size(), headerAt + 1 + model::kMostEntries + 1);
        QCOMPARE(table.mid(0, headerAt), comments);
        QCOMPARE(table[headerAt],
                 QString("entry\tmatrix\tsymbol\tseitz\tx\ty\tz\tcolour\tsame_as"));
        QCOMPARE(table.last(), QString());
        for (int entry = 0; entry < model::kMostEntries; ++entry) {
            const QStringList fields = table[headerAt + 1 + entry].split('\t');
            QCOMPARE(fields.size(), kColumns);
            QCOMPARE(fields[0], QString::number(entry));
        }
    }

    void rows_data() {
        QTest::addColumn<model::Vec3>("input");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("row");
        const model::Vec3 faceDiagonal{1, 1, 0};
        const model::Vec3 general{2, 5, 1};
        QTest::newRow("(1, 1, 0): the identity")
            << faceDiagonal << 0 << "0\tx,y,z\t1\t1\t1\t1\t0\t#ff0000\t0";
        QTest::newRow("(1, 1, 0): a mirror that keeps the vector")
            << faceDiagonal << 4 << "4\ty,x,z\tm x,x,z\tm_1-10\t1\t1\t0\t#ff0000\t0";
        QTest::newRow("(1, 1, 0): a rotoinversion onto entry 1's image")
            << faceDiagonal << 7 << "7\t-z,x,y\t-3+ -x,x,-x; 0,0,0\t-3+_-11-1\t0\t1\t1\t#00ff00\t1";
        QTest::newRow("(1, 1, 0): the last operation")
            << faceDiagonal << 47 << "47\t-z,-y,-x\t2 -x,0,x\t2_-101\t0\t-1\t-1\t#ff00ff\t25";
        QTest::newRow("(1, 1, 0): a pole that meets another")
            << faceDiagonal << 53 << "53\t0,0,-z\tpole -z\tpole -z\t0\t0\t0\t#ffffff\t52";
        QTest::newRow("(2, 5, 1): every image its own")
            << general << 13 << "13\t-z,-x,y\t3+ x,-x,-x\t3+_1-1-1\t-1\t-2\t5\t#ff8000\t13";
        QTest::newRow("(2, 5, 1): a pole")
            << general << 51 << "51\t0,-y,0\tpole -y\tpole -y\t0\t-5\t0\t#ffffff\t51";
    }

    void rows() {
        QFETCH(model::Vec3, input);
        QFETCH(int, entry);
        QFETCH(QString, row);
        const QStringList fields = lines(input)[2 + entry].split('\t');
        const QStringList expected = row.split('\t');
        for (int column = 0; column < kColumns; ++column) {
            QCOMPARE(fields[column], expected[column]);
        }
    }
};

QTEST_GUILESS_MAIN(OrbitTableTest)
#include "test_orbit_table.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "point_group_fixture.h"
#include "view/stereogram/general_position.h"
#include "view/stereogram/mark_picking.h"
#include "view/stereogram/stereographic_projection.h"

using model::Vec3;
using view::stereogram::Hemisphere;
using view::stereogram::Mark;
using view::stereogram::PagePoint;

Q_DECLARE_METATYPE(Vec3)
Q_DECLARE_METATYPE(Hemisphere)

namespace {

// Page places are worked out in floating point; exact ones compare to within this.
constexpr double kTolerance = 1e-12;

const double kHalfRoot2 = std::sqrt(0.5);
const double kTan22_5 = std::sqrt(2.0) - 1;             // [101], 45 degrees from z
const double kBodyDiagonal = (std::sqrt(3.0) - 1) / 2;  // [111]

bool near(double a, double b) {
    return std::abs(a - b) < kTolerance;
}

std::vector<Mark> marksOf(const QString& group, const Vec3& v) {
    return view::stereogram::generalPosition(fixture::pointGroup(group.toStdString()), v);
}

// The operations of the group that send v to p, by brute force.
QList<int> operationsGiving(const std::vector<model::ExactMatrix>& group, const Vec3& v,
                            const Vec3& p) {
    QList<int> ops;
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
        if (fixture::image(group[i], v) == p) {
            ops.append(i);
        }
    }
    return ops;
}

QList<int> listOf(const std::vector<int>& v) {
    return {v.begin(), v.end()};
}

}  // namespace

class StereogramMarksTest : public QObject {
    Q_OBJECT

private slots:
    // A direction lands where the Tables draw it: x down, y right, z at the centre, below the
    // plane at its mirror image's place.
    void projection_data() {
        QTest::addColumn<Vec3>("direction");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("down");
        QTest::addColumn<Hemisphere>("hemisphere");
        QTest::newRow("+z at the centre") << Vec3{0, 0, 3} << 0.0 << 0.0 << Hemisphere::Upper;
        QTest::newRow("-z at the centre") << Vec3{0, 0, -2} << 0.0 << 0.0 << Hemisphere::Lower;
        QTest::newRow("+x down") << Vec3{2, 0, 0} << 0.0 << 1.0 << Hemisphere::Equator;
        QTest::newRow("-x up") << Vec3{-1, 0, 0} << 0.0 << -1.0 << Hemisphere::Equator;
        QTest::newRow("+y right") << Vec3{0, 5, 0} << 1.0 << 0.0 << Hemisphere::Equator;
        QTest::newRow("[110] on the primitive")
            << Vec3{1, 1, 0} << kHalfRoot2 << kHalfRoot2 << Hemisphere::Equator;
        QTest::newRow("[101] below the centre")
            << Vec3{1, 0, 1} << 0.0 << kTan22_5 << Hemisphere::Upper;
        QTest::newRow("[011] right of the centre")
            << Vec3{0, 1, 1} << kTan22_5 << 0.0 << Hemisphere::Upper;
        QTest::newRow("[111]") << Vec3{1, 1, 1} << kBodyDiagonal << kBodyDiagonal
                               << Hemisphere::Upper;
        QTest::newRow("[-10-1] below the plane, above the centre")
            << Vec3{-1, 0, -1} << 0.0 << -kTan22_5 << Hemisphere::Lower;
        QTest::newRow("(2, 5, 1)") << Vec3{2, 5, 1} << 5 / (std::sqrt(30.0) + 1)
                                   << 2 / (std::sqrt(30.0) + 1) << Hemisphere::Upper;
        QTest::newRow("negative zero is on the plane")
            << Vec3{0, 1, -0.0} << 1.0 << 0.0 << Hemisphere::Equator;
    }

    void projection() {
        QFETCH(Vec3, direction);
        QFETCH(double, right);
        QFETCH(double, down);
        QFETCH(Hemisphere, hemisphere);
        const auto projected = view::stereogram::project(direction);
        QVERIFY(projected);
        QVERIFY2(near(projected->at.right, right),
                 qPrintable(QString::number(projected->at.right)));
        QVERIFY2(near(projected->at.down, down), qPrintable(QString::number(projected->at.down)));
        QCOMPARE(projected->hemisphere, hemisphere);
    }

    // The zero vector has no direction, so no place on the page.
    void zeroVectorHasNoPlace() {
        QVERIFY(!view::stereogram::project({0, 0, 0}));
        QVERIFY(!view::stereogram::project({-0.0, 0, -0.0}));
    }

    // Images above are dots, below open circles, in the plane dots on the primitive; an image
    // above and one below at one place make one dot inside a circle, and equal images one mark.
    void marksOfTheOrbit_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("vector");
        QTest::addColumn<int>("dotsAlone");
        QTest::addColumn<int>("circlesAlone");
        QTest::addColumn<int>("dotsInCircles");
        QTest::addColumn<int>("onPrimitive");
        QTest::newRow("m-3m general") << "m-3m" << Vec3{2, 5, 1} << 0 << 0 << 24 << 0;
        QTest::newRow("4/mmm general") << "4/mmm" << Vec3{1, 2, 3} << 0 << 0 << 8 << 0;
        QTest::newRow("23 general, no mirror to pair them")
            << "23" << Vec3{1, 2, 3} << 6 << 6 << 0 << 0;
        QTest::newRow("mm2 general") << "mm2" << Vec3{1, 2, 3} << 4 << 0 << 0 << 0;
        QTest::newRow("1 general") << "1" << Vec3{1, 2, 3} << 1 << 0 << 0 << 0;
        QTest::newRow("m-3m on [110]") << "m-3m" << Vec3{1, 1, 0} << 0 << 0 << 4 << 4;
        QTest::newRow("m-3m on z") << "m-3m" << Vec3{0, 0, 1} << 0 << 0 << 1 << 4;
        QTest::newRow("4/mmm on -z, one place") << "4/mmm" << Vec3{0, 0, -2} << 0 << 0 << 1 << 0;
        QTest::newRow("4/mmm in the plane, z = -0")
            << "4/mmm" << Vec3{1, 2, -0.0} << 0 << 0 << 0 << 8;
        QTest::newRow("m-3m in the plane x = y") << "m-3m" << Vec3{2, 2, -7} << 0 << 0 << 12 << 0;
    }

    void marksOfTheOrbit() {
        QFETCH(QString, group);
        QFETCH(Vec3, vector);
        QFETCH(int, dotsAlone);
        QFETCH(int, circlesAlone);
        QFETCH(int, dotsInCircles);
        QFETCH(int, onPrimitive);
        int dots = 0;
        int circles = 0;
        int both = 0;
        int primitive = 0;
        for (const Mark& mark : marksOf(group, vector)) {
            dots += mark.dot && !mark.circle;
            circles += mark.circle && !mark.dot;
            both += mark.dot && mark.circle;
            primitive += mark.onPrimitive;
            if (mark.onPrimitive) {
                QVERIFY(mark.dot && !mark.circle);
                QVERIFY(near(std::hypot(mark.at.right, mark.at.down), 1));
            }
        }
        QCOMPARE(dots, dotsAlone + onPrimitive);
        QCOMPARE(circles, circlesAlone);
        QCOMPARE(both, dotsInCircles);
        QCOMPARE(primitive, onPrimitive);
    }

    // Each image lists exactly the operations that give it, and every operation is listed once.
    void eachImageKnowsItsOperations_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("vector");
        QTest::newRow("m-3m general") << "m-3m" << Vec3{2, 5, 1};
        QTest::newRow("m-3m on [110]") << "m-3m" << Vec3{1, 1, 0};
        QTest::newRow("4/mmm on z") << "4/mmm" << Vec3{0, 0, 2};
        QTest::newRow("-43m on [111]") << "-43m" << Vec3{1, 1, 1};
    }

    void eachImageKnowsItsOperations() {
        QFETCH(QString, group);
        QFETCH(Vec3, vector);
        const model::PointGroup& g = fixture::pointGroup(group.toStdString());
        const std::vector<model::ExactMatrix> ops = fixture::operationsOf(g);
        int listed = 0;
        for (const Mark& mark : view::stereogram::generalPosition(g, vector)) {
            for (const auto& part : {mark.dot, mark.circle}) {
                if (part) {
                    QCOMPARE(listOf(part->operations), operationsGiving(ops, vector, part->point));
                    listed += static_cast<int>(part->operations.size());
                }
            }
        }
        QCOMPARE(listed, static_cast<int>(ops.size()));
    }

    // The mark of the vector itself is flagged, once, at the vector's own place.
    void theVectorsOwnMark_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("vector");
        QTest::newRow("m-3m general") << "m-3m" << Vec3{2, 5, 1};
        QTest::newRow("23 below the plane") << "23" << Vec3{1, 2, -3};
        QTest::newRow("4/mmm on z") << "4/mmm" << Vec3{0, 0, 2};
        QTest::newRow("1") << "1" << Vec3{0, 1, 0};
    }

    void theVectorsOwnMark() {
        QFETCH(QString, group);
        QFETCH(Vec3, vector);
        const std::vector<Mark> marks = marksOf(group, vector);
        const auto own =
            std::count_if(marks.begin(), marks.end(), [](const Mark& m) { return m.holdsVector; });
        QCOMPARE(own, 1);
        const Mark& mark =
            *std::find_if(marks.begin(), marks.end(), [](const Mark& m) { return m.holdsVector; });
        const auto place = view::stereogram::project(vector);
        QVERIFY(near(mark.at.right, place->at.right) && near(mark.at.down, place->at.down));
        const auto& part = vector[2] < 0 ? mark.circle : mark.dot;
        QVERIFY(part && part->point == vector);
    }

    // The zero vector gives no marks at all, whatever the group.
    void zeroVectorGivesNoMarks_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("m-3m") << "m-3m";
        QTest::newRow("1") << "1";
    }

    void zeroVectorGivesNoMarks() {
        QFETCH(QString, group);
        QVERIFY(marksOf(group, {0, 0, 0}).empty());
    }

    // A vector with a coordinate that is no number is refused by name.
    void vectorNotFinite_data() {
        QTest::addColumn<Vec3>("vector");
        QTest::addColumn<QString>("message");
        QTest::newRow("infinite") << Vec3{std::numeric_limits<double>::infinity(), 1, 2}
                                  << "the vector (inf, 1, 2) is not finite";
        QTest::newRow("nan") << Vec3{1, 0, std::numeric_limits<double>::quiet_NaN()}
                             << "the vector (1, 0, nan) is not finite";
    }

    void vectorNotFinite() {
        QFETCH(Vec3, vector);
        QFETCH(QString, message);
        try {
            marksOf("m-3m", vector);
            QFAIL("no exception");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(QString(e.what()), message);
        }
    }

    // Pointing near a mark picks the lowest operation giving it; nothing is picked out of reach.
    void picking_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("vector");
        QTest::addColumn<Vec3>("aimedImage");  // the pointer starts at this image's place
        QTest::addColumn<double>("offsetRight");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("picked");
        QTest::newRow("on the vector itself")
            << "4/mmm" << Vec3{1, 2, 3} << Vec3{1, 2, 3} << 0.0 << 0.01 << true;
        QTest::newRow("beside another image, within reach")
            << "4/mmm" << Vec3{1, 2, 3} << Vec3{-2, 1, -3} << 0.02 << 0.03 << true;
        QTest::newRow("beside it, out of reach")
            << "4/mmm" << Vec3{1, 2, 3} << Vec3{-2, 1, -3} << 0.02 << 0.01 << false;
        QTest::newRow("a circle alone, below")
            << "23" << Vec3{1, 2, 3} << Vec3{1, -2, -3} << 0.0 << 0.01 << true;
        QTest::newRow("on the primitive")
            << "m-3m" << Vec3{0, 0, 1} << Vec3{0, -1, 0} << 0.001 << 0.01 << true;
    }

    void picking() {
        QFETCH(QString, group);
        QFETCH(Vec3, vector);
        QFETCH(Vec3, aimedImage);
        QFETCH(double, offsetRight);
        QFETCH(double, radius);
        QFETCH(bool, picked);
        const model::PointGroup& g = fixture::pointGroup(group.toStdString());
        const std::vector<model::ExactMatrix> ops = fixture::operationsOf(g);
        const std::vector<Mark> marks = view::stereogram::generalPosition(g, vector);
        PagePoint at = view::stereogram::project(aimedImage)->at;
        at.right += offsetRight;
        const std::optional<int> op = view::stereogram::pickOperation(marks, at, radius);
        QCOMPARE(op.has_value(), picked);
        if (picked) {
            const Vec3 mirrored{aimedImage[0], aimedImage[1], -aimedImage[2]};
            QList<int> giving =
                operationsGiving(ops, vector, aimedImage) + operationsGiving(ops, vector, mirrored);
            QCOMPARE(*op, *std::min_element(giving.begin(), giving.end()));
        }
    }

    // Of two marks in reach, the nearer one is picked.
    void pickingTheNearer() {
        const std::vector<Mark> marks = marksOf("mm2", {1, 2, 3});
        const PagePoint a = marks[0].at;
        const PagePoint b = marks[1].at;
        const PagePoint nearA{a.right + (b.right - a.right) / 4, a.down + (b.down - a.down) / 4};
        const double reach = 2 * std::hypot(b.right - a.right, b.down - a.down);
        QCOMPARE(view::stereogram::pickOperation(marks, nearA, reach),
                 view::stereogram::lowestOperation(marks[0]));
        const PagePoint nearB{b.right + (a.right - b.right) / 4, b.down + (a.down - b.down) / 4};
        QCOMPARE(view::stereogram::pickOperation(marks, nearB, reach),
                 view::stereogram::lowestOperation(marks[1]));
    }
};

QTEST_APPLESS_MAIN(StereogramMarksTest)
#include "test_stereogram_marks.moc"

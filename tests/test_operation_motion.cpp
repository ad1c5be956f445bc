// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <cmath>
#include <numbers>

#include "model/family/family.h"
#include "model/scene_load.h"
#include "view/motion/operation_motion.h"

Q_DECLARE_METATYPE(view::MotionKind)

namespace {

constexpr double kClose = 1e-12;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// The times a motion is sampled at: its start, its middle and its end among them.
constexpr int kSamples = 16;

const model::Family& familyNamed(const QString& name) {
    return name == "hexagonal" ? model::hexagonalAxes() : model::cubicAxes();
}

int operationNamed(const model::Family& family, const QString& seitz) {
    for (int i = 0; i < family.order(); ++i) {
        if (family.facts(i).seitz == seitz.toStdString()) {
            return i;
        }
    }
    return -1;
}

double dotOf(const model::Vec3& a, const model::Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

model::Vec3 crossOf(const model::Vec3& a, const model::Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double lengthOf(const model::Vec3& v) {
    return std::sqrt(dotOf(v, v));
}

bool near(const model::Vec3& a, const model::Vec3& b) {
    return std::abs(a[0] - b[0]) < kClose && std::abs(a[1] - b[1]) < kClose &&
           std::abs(a[2] - b[2]) < kClose;
}

// The turn about the unit axis from a to b, seen from the axis's end: positive anticlockwise.
double turnAbout(const model::Vec3& axis, const model::Vec3& a, const model::Vec3& b) {
    return std::atan2(dotOf(axis, crossOf(a, b)), dotOf(a, b) - dotOf(a, axis) * dotOf(b, axis));
}

QString text(const model::Vec3& v) {
    return QString("(%1, %2, %3)").arg(v[0]).arg(v[1]).arg(v[2]);
}

}  // namespace

// The motion an operation plays on a vector, sampled at its start, its middle and its end.
class OperationMotionTest : public QObject {
    Q_OBJECT

private slots:
    // The Tables' senses: "+" turns anticlockwise seen from the axis's end, and a
    // rotoinversion's sense is that of its rotation part, whose angle it turns by first.
    void motions_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("seitz");
        QTest::addColumn<QList<double>>("vector");
        QTest::addColumn<view::MotionKind>("kind");
        QTest::addColumn<double>("degrees");  // the turn's angle; 0 for a motion without one
        const QList<double> general{2, 5, 1};
        using view::MotionKind;
        QTest::newRow("4+ about z") << "cubic"
                                    << "4+_001" << general << MotionKind::Turn << 90.0;
        QTest::newRow("3- about [111]") << "cubic"
                                        << "3-_111" << general << MotionKind::Turn << -120.0;
        QTest::newRow("2 about [110]") << "cubic"
                                       << "2_110" << general << MotionKind::Turn << 180.0;
        QTest::newRow("6+ about c") << "hexagonal"
                                    << "6+_001" << general << MotionKind::Turn << 60.0;
        QTest::newRow("2 about [120], hexagonal")
            << "hexagonal"
            << "2_120" << general << MotionKind::Turn << 180.0;
        QTest::newRow("-4+ about z") << "cubic"
                                     << "-4+_001" << general << MotionKind::TurnThenThrough << 90.0;
        QTest::newRow("-3+ about [111]")
            << "cubic"
            << "-3+_111" << general << MotionKind::TurnThenThrough << 120.0;
        QTest::newRow("-6- about c")
            << "hexagonal"
            << "-6-_001" << general << MotionKind::TurnThenThrough << -60.0;
        QTest::newRow("-4+ on its axis: no turn to see")
            << "cubic"
            << "-4+_001" << QList<double>{0, 0, 3} << MotionKind::TurnThenThrough << 90.0;
        QTest::newRow("mirror normal to [110]")
            << "cubic"
            << "m_110" << general << MotionKind::Straight << 0.0;
        QTest::newRow("mirror x,2x,z, normal to a1")
            << "hexagonal"
            << "m_100" << general << MotionKind::Straight << 0.0;
        QTest::newRow("inversion") << "cubic"
                                   << "-1" << general << MotionKind::Straight << 0.0;
        QTest::newRow("identity") << "hexagonal"
                                  << "1" << general << MotionKind::Still << 0.0;
    }

    void motions() {
        QFETCH(QString, family);
        QFETCH(QString, seitz);
        QFETCH(QList<double>, vector);
        QFETCH(view::MotionKind, kind);
        QFETCH(double, degrees);
        const model::Family& axes = familyNamed(family);
        const int operation = operationNamed(axes, seitz);
        QVERIFY(operation >= 0);
        const model::Vec3 v{vector[0], vector[1], vector[2]};
        const view::OperationMotion motion(axes, operation, v);
        QCOMPARE(motion.kind(), kind);
        QCOMPARE(motion.angle(), degrees * kRadiansPerDegree);

        // From the vector to the very image the picture draws for the operation.
        const model::SceneState scene = model::sceneWithOrbit(v, axes);
        QCOMPARE(motion.at(0), scene.OrbitPoint[0]);
        QCOMPARE(motion.at(1), scene.OrbitPoint[operation]);
        const std::vector<model::Vec3> path = motion.pathTo(0.5);
        QCOMPARE(path.front(), motion.at(0));
        QCOMPARE(path.back(), motion.at(0.5));

        const model::Vec3 start = motion.at(0);
        const model::Vec3 image = motion.at(1);
        const double turnEnds = kind == view::MotionKind::Turn ? 1 : view::kTurnShare;
        if (kind == view::MotionKind::Turn || kind == view::MotionKind::TurnThenThrough) {
            // Along the arc about the axis: the length and the height along the axis kept, and
            // half the angle turned at the turn's middle.
            const model::Vec3& axis = motion.axis();
            for (int k = 0; k <= kSamples; ++k) {
                const model::Vec3 p = motion.at(turnEnds * k / kSamples);
                QVERIFY2(std::abs(lengthOf(p) - lengthOf(start)) < kClose, qPrintable(text(p)));
                QVERIFY(std::abs(dotOf(p, axis) - dotOf(start, axis)) < kClose);
            }
            const bool onTheAxis = lengthOf(crossOf(axis, start)) < kClose;
            if (!onTheAxis && std::abs(degrees) < 180) {
                QVERIFY(std::abs(turnAbout(axis, start, motion.at(turnEnds / 2)) -
                                 motion.angle() / 2) < kClose);
            }
        }
        if (kind == view::MotionKind::TurnThenThrough) {
            // Turned, it stands opposite its image, and goes straight through the centre to it.
            QVERIFY(near(motion.at(view::kTurnShare), {-image[0], -image[1], -image[2]}));
            QVERIFY(near(motion.at((1 + view::kTurnShare) / 2), {0, 0, 0}));
        }
        if (kind == view::MotionKind::Straight) {
            // Straight across: every place on the line from the vector to its image, the middle
            // between them.
            for (int k = 0; k <= kSamples; ++k) {
                const model::Vec3 p = motion.at(static_cast<double>(k) / kSamples);
                const model::Vec3 along{p[0] - start[0], p[1] - start[1], p[2] - start[2]};
                const model::Vec3 way{image[0] - start[0], image[1] - start[1],
                                      image[2] - start[2]};
                QVERIFY(lengthOf(crossOf(along, way)) < kClose);
            }
            QVERIFY(near(motion.at(0.5), {(start[0] + image[0]) / 2, (start[1] + image[1]) / 2,
                                          (start[2] + image[2]) / 2}));
        }
        if (kind == view::MotionKind::Still) {
            QVERIFY(near(motion.at(0.5), start));
        }
    }

    // A mirror's motion crosses its plane once, at its middle; the plane is the one the Tables
    // give the operation, through the centre normal to the direction its Seitz symbol names.
    void mirrorCrossesItsPlaneOnce_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("seitz");
        QTest::addColumn<QList<double>>("normal");  // Cartesian
        QTest::newRow("x,-x,z") << "cubic"
                                << "m_110" << QList<double>{1, 1, 0};
        QTest::newRow("x,y,0") << "cubic"
                               << "m_001" << QList<double>{0, 0, 1};
        QTest::newRow("x,2x,z, normal to a1") << "hexagonal"
                                              << "m_100" << QList<double>{1, 0, 0};
        QTest::newRow("x,0,z, normal to [120]") << "hexagonal"
                                                << "m_120" << QList<double>{0, 1, 0};
        QTest::newRow("x,-x,z, normal to a1 + a2")
            << "hexagonal"
            << "m_110" << QList<double>{0.5, std::sqrt(3.0) / 2, 0};
    }

    void mirrorCrossesItsPlaneOnce() {
        QFETCH(QString, family);
        QFETCH(QString, seitz);
        QFETCH(QList<double>, normal);
        const model::Family& axes = familyNamed(family);
        const view::OperationMotion motion(axes, operationNamed(axes, seitz), {2, 5, 1});
        const model::Vec3 n{normal[0], normal[1], normal[2]};
        auto side = [&](double t) { return dotOf(motion.at(t), n); };
        QVERIFY(std::abs(side(0)) > kClose);
        QVERIFY(std::abs(side(0.5)) < kClose);
        QVERIFY(std::abs(side(0) + side(1)) < kClose);
        // Off the plane, the sides it is on change once; on it, only at the middle.
        int changes = 0;
        int onThePlane = 0;
        double lastSide = 0;
        for (int k = 0; k <= kSamples; ++k) {
            const double d = side(static_cast<double>(k) / kSamples);
            if (std::abs(d) < kClose) {
                ++onThePlane;
                continue;
            }
            changes += lastSide * d < 0 ? 1 : 0;
            lastSide = d;
        }
        QCOMPARE(changes, 1);
        QCOMPARE(onThePlane, 1);
    }
};

QTEST_APPLESS_MAIN(OperationMotionTest)
#include "test_operation_motion.moc"

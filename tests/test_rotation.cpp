// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <cmath>

#include "form_fixture.h"
#include "scene_fixture.h"
#include "ui/picture/picture_box.h"
#include "view/picture.h"
#include "view/rotation.h"

using model::Vec3;

Q_DECLARE_METATYPE(Vec3)

namespace {

// A turned coordinate is a sum of two rounded products: it may differ from the exact value in
// its last bits, a few parts in 1e16 of a value near 1.
constexpr double kRoundingOfTwoTerms = 1e-15;
// The design's tables give positions to a thousandth of a twip.
constexpr double kTableTwips = 1e-3;

bool near(const Vec3& a, const Vec3& b, double tolerance) {
    for (int k = 0; k < 3; ++k) {
        if (std::abs(a[k] - b[k]) > tolerance) {
            return false;
        }
    }
    return true;
}

QString shown(const Vec3& v) {
    return QString("(%1, %2, %3)").arg(v[0], 0, 'f', 7).arg(v[1], 0, 'f', 7).arg(v[2], 0, 'f', 7);
}

model::SceneState turned(const QList<int>& presses) {
    model::SceneState state = sceneWithOrbit({2, 5, 1});
    for (int index : presses) {
        view::turnView(state, static_cast<std::int16_t>(index));
    }
    return state;
}

}  // namespace

class RotationTest : public QObject {
    Q_OBJECT

private slots:
    void onePress_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<Vec3>("image");
        QTest::addColumn<double>("screenX");
        QTest::addColumn<double>("screenY");
        QTest::newRow("Left") << 0 << Vec3{2.428156, 4.806668, 1} << 4469.169 << 3100.870;
        QTest::newRow("Right") << 1 << Vec3{1.556624, 5.155281, 1} << 4117.387 << 3103.392;
        QTest::newRow("Up") << 2 << Vec3{2, 5.068128, 0.560429} << 4294.481 << 3277.378;
        QTest::newRow("Down") << 3 << Vec3{2, 4.893821, 1.431961} << 4297.020 << 2929.369;
    }

    // Through the window: a press turns and redraws at once.
    void onePress() {
        QFETCH(int, button);
        QFETCH(Vec3, image);
        QFETCH(double, screenX);
        QFETCH(double, screenY);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QTest::mouseClick(form.RollBTN()[button].widget(), Qt::LeftButton);
        const model::SceneState& state = form.sceneState();
        QVERIFY2(near(state.OrbitPoint[0], image, 5e-7), qPrintable(shown(state.OrbitPoint[0])));
        QVERIFY(std::abs(state.ScreenX[0] - screenX) < 5e-4);
        QVERIFY(std::abs(state.ScreenY[0] - screenY) < 5e-4);
        QCOMPARE(form.Pic1().drawnSinceClear().size(), std::size_t{96});
        QCOMPARE(form.Pic1().drawnSinceClear()[0].x1, static_cast<float>(state.ScreenX[0]));
        QCOMPARE(state.InVec, (Vec3{2, 5, 1}));
        QCOMPARE(state.OpMatrix, loadedScene().OpMatrix);
        QCOMPARE(state.PointColor, loadedScene().PointColor);
    }

    void sequences_data() {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<Vec3>("image");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("Left then Right") << QList<int>{0, 1} << Vec3{2, 5, 1} << 1e-14;
        QTest::newRow("Up then Down") << QList<int>{2, 3} << Vec3{2, 5, 1} << 1e-14;
        QTest::newRow("72 Right") << QList<int>(72, 1) << Vec3{2.000927, 4.999629, 1} << 5e-7;
        QTest::newRow("72 Down") << QList<int>(72, 3) << Vec3{2, 5.000185, 0.999073} << 5e-7;
        QTest::newRow("Right then Down")
            << QList<int>{1, 3} << Vec3{1.556624, 5.048512, 1.445494} << 5e-7;
        QTest::newRow("Down then Right")
            << QList<int>{3, 1} << Vec3{1.565878, 5.049506, 1.431961} << 5e-7;
    }

    void sequences() {
        QFETCH(QList<int>, presses);
        QFETCH(Vec3, image);
        QFETCH(double, tolerance);
        const model::SceneState state = turned(presses);
        QVERIFY2(near(state.OrbitPoint[0], image, tolerance),
                 qPrintable(shown(state.OrbitPoint[0])));
    }

    void pointsOnTheAxisStayPut_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("points");
        QTest::newRow("Left keeps the z poles") << 0 << QList<int>{52, 53};
        QTest::newRow("Right keeps the z poles") << 1 << QList<int>{52, 53};
        QTest::newRow("Up keeps the x poles") << 2 << QList<int>{48, 49};
        QTest::newRow("Down keeps the x poles") << 3 << QList<int>{48, 49};
    }

    void pointsOnTheAxisStayPut() {
        QFETCH(int, button);
        QFETCH(QList<int>, points);
        const model::SceneState before = sceneWithOrbit({2, 5, 1});
        const model::SceneState after = turned({button, button, button});
        for (int p : points) {
            QCOMPARE(after.OrbitPoint[p], before.OrbitPoint[p]);
        }
        QVERIFY(after.OrbitPoint[50] != before.OrbitPoint[50]);
    }

    // "Fix" brings back exactly the unturned picture, however many turns came before.
    void fixUndoesEveryTurn() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        const auto unturnedX = form.sceneState().ScreenX;
        const auto unturnedY = form.sceneState().ScreenY;
        const auto unturnedCalls = form.Pic1().drawnSinceClear();
        for (int i = 0; i < 7; ++i) {
            QTest::mouseClick(form.RollBTN()[i % 4].widget(), Qt::LeftButton);
            QTest::mouseClick(form.RollBTN()[(i * 3 + 1) % 4].widget(), Qt::LeftButton);
        }
        QVERIFY(form.sceneState().ScreenX != unturnedX);
        QTest::mouseClick(form.XYZreflexBTN().widget(), Qt::LeftButton);
        QCOMPARE(form.sceneState().ScreenX, unturnedX);
        QCOMPARE(form.sceneState().ScreenY, unturnedY);
        QVERIFY(form.Pic1().drawnSinceClear() == unturnedCalls);
        QCOMPARE(form.sceneState().OrbitPoint[0], (Vec3{2, 5, 1}));
    }

    // Hidden pole points turn with the rest and show turned once shown.
    void hiddenPolesAppearTurned() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QTest::mouseClick(form.RollBTN()[1].widget(), Qt::LeftButton);
        QTest::mouseClick(form.XYZpolepointpermitCHK().widget(), Qt::LeftButton, {},
                          QPoint(6, form.XYZpolepointpermitCHK().widget()->height() / 2));
        QCOMPARE(form.XYZpolepointpermitCHK().value(), std::int16_t{1});
        const model::SceneState& state = form.sceneState();
        const auto& calls = form.Pic1().drawnSinceClear();
        QCOMPARE(calls.size(), std::size_t{108});
        const ui::DrawCall& pole = calls[2 * 48];
        QCOMPARE(pole.x1, static_cast<float>(state.ScreenX[48]));
        // (2, 0, 0) turned once: its y is 2 sin t, to the last bit or two of a double.
        QVERIFY(std::abs(state.OrbitPoint[48][1] - 2 * 0.08715317883028866) < kRoundingOfTwoTerms);
        // It is drawn where the turned point is, no longer at the unturned 4375.
        QVERIFY(std::abs(pole.x1 - 4368.642) < kTableTwips);
    }
};

QTEST_MAIN(RotationTest)
#include "test_rotation.moc"

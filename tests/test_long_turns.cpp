// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QtTest>
#include <cmath>

#include "form_fixture.h"
#include "ui/picture/picture_box.h"

namespace {

constexpr int kPressesPerButton = 10000;
// A turn keeps lengths; rounding may move them by this much relative over all the presses.
constexpr double kLengthTolerance = 1e-9;

double length(const model::Vec3& p) {
    return std::hypot(p[0], p[1], p[2]);
}

}  // namespace

class LongTurnsTest : public QObject {
    Q_OBJECT

private slots:
    void tenThousandPresses_data() {
        QTest::addColumn<QList<int>>("buttons");  // pressed in turn, each kPressesPerButton times
        QTest::newRow("Left") << QList<int>{0};
        QTest::newRow("Right") << QList<int>{1};
        QTest::newRow("Up") << QList<int>{2};
        QTest::newRow("Down") << QList<int>{3};
        QTest::newRow("Right and Down in turn") << QList<int>{1, 3};
    }

    // Long runs of turns keep every point finite and at its distance from the centre, and Fix
    // still brings back exactly the unturned picture.
    void tenThousandPresses() {
        QFETCH(QList<int>, buttons);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        const model::SceneState& state = form.sceneState();
        const model::SceneState unturned = state;
        for (int n = 0; n < kPressesPerButton; ++n) {
            for (int index : buttons) {
                qobject_cast<QAbstractButton*>(form.RollBTN()[index].widget())->click();
            }
            for (int p = 0; p < model::kMostEntries; ++p) {
                const model::Vec3& point = state.OrbitPoint[p];
                const double start = length(unturned.OrbitPoint[p]);
                const bool finite = std::isfinite(point[0]) && std::isfinite(point[1]) &&
                                    std::isfinite(point[2]) && std::isfinite(state.ScreenX[p]) &&
                                    std::isfinite(state.ScreenY[p]);
                if (!finite || std::abs(length(point) - start) > kLengthTolerance * start) {
                    QFAIL(qPrintable(QString("point %1 after %2 rounds: (%3, %4, %5), length %6")
                                         .arg(p)
                                         .arg(n + 1)
                                         .arg(point[0])
                                         .arg(point[1])
                                         .arg(point[2])
                                         .arg(start)));
                }
            }
        }
        QVERIFY(state.OrbitPoint != unturned.OrbitPoint);
        qobject_cast<QAbstractButton*>(form.XYZreflexBTN().widget())->click();
        QCOMPARE(state.OrbitPoint, unturned.OrbitPoint);
        QCOMPARE(state.ScreenX, unturned.ScreenX);
        QCOMPARE(state.ScreenY, unturned.ScreenY);
    }
};

QTEST_MAIN(LongTurnsTest)
#include "test_long_turns.moc"

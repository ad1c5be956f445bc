// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "form_fixture.h"

using ui::DrawCall;

namespace {

int circles(const std::vector<DrawCall>& calls) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Kind::Circle;
    }));
}

QString lastLine(const QString& text) {
    return text.section('\n', -1);
}

}  // namespace

// Turning the view carries points behind the eye, which the window leaves out and counts.
class BehindTheEyeTest : public QObject {
    Q_OBJECT

private slots:
    // The tip once kept its count from before a turn: (40, -40, 0), one place of four images,
    // goes behind the eye with the fourth turn to the left, and the tip on screen says so.
    void tipCountsAgainAfterATurn() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        for (int k = 0; k < 3; ++k) {
            typeInto(form.inXYZ()[k], QStringList{"40", "40", "0"}[k]);
        }
        QTest::mouseClick(form.XYZreflexBTN().widget(), Qt::LeftButton);
        QWidget* picture = form.Pic1().widget();
        picture->setFocus();
        QTest::keyClick(picture, Qt::Key_PageDown);
        QTest::keyClick(picture, Qt::Key_PageUp);
        QVERIFY(form.pointTipShown());
        for (int turn = 0; turn < 3; ++turn) {
            QTest::keyClick(picture, Qt::Key_Left);
        }
        QVERIFY(!form.pointTip().text().contains("behind the eye"));
        QCOMPARE(circles(form.Pic1().drawnSinceClear()), 48);
        QTest::keyClick(picture, Qt::Key_Left);
        QVERIFY(form.pointTipShown());
        QCOMPARE(circles(form.Pic1().drawnSinceClear()), 44);
        QCOMPARE(lastLine(form.pointTip().text()), QString("1 point behind the eye, not drawn"));
    }
};

QTEST_MAIN(BehindTheEyeTest)
#include "test_behind_the_eye.moc"

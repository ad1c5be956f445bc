// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "form_fixture.h"
#include "ui/toolkit/twips.h"

namespace {

// Only a guard against a loop that does not end; it then ends with code 1.
constexpr int kExitGuardMs = 60000;

void press(const ui::Control& control) {
    qobject_cast<QAbstractButton*>(control.widget())->click();
}

}  // namespace

// One whole session as a user has it, for the memory checkers to watch from start to exit.
class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void startPointTurnAndExit() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        typeInto(form.inXYZ()[0], "3.5");
        press(form.XYZreflexBTN());
        for (std::size_t i = 0; i < form.RollBTN().size(); ++i) {
            press(form.RollBTN()[i]);
        }
        press(form.XYZpolepointpermitCHK());
        press(form.LinePermitCHK());
        qobject_cast<QScrollBar*>(form.ZoomHSB().widget())
            ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QWidget* surface = form.Pic1().widget();
        const QPoint first(qRound(ui::twipsToPixels(form.sceneState().ScreenX[0])),
                           qRound(ui::twipsToPixels(form.sceneState().ScreenY[0])));
        QTest::mouseMove(surface, first);
        QTest::mouseClick(surface, Qt::LeftButton, {}, first);
        QCoreApplication::processEvents();
        QCOMPARE(form.DushXYZ()[0].text(), std::string("3.5"));

        QTimer::singleShot(0, form.window().widget(), [&form] { press(form.ExitBTN()); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(kExitGuardMs);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form.window().widget()->isVisible());
    }
};

QTEST_MAIN(SessionTest)
#include "test_session.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include "form_fixture.h"

namespace {

constexpr int kFirstZoom = -400;
constexpr int kNotchStep = 10;

// One wheel event over the middle of the picture: eighths of a degree, or a touchpad's pixels
// with no angle.
void turnWheel(QWidget* picture, int delta, bool pixels) {
    const QPointF at = picture->rect().center();
    const QPoint angle(0, pixels ? 0 : delta);
    const QPoint pixelDelta(0, pixels ? delta : 0);
    QWheelEvent event(at, picture->mapToGlobal(at), pixelDelta, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &event);
}

}  // namespace

// The wheel and the keys on the picture, Return in the input boxes and the zoom bar's tip, on
// the real window.
class PictureInputTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openActiveWindow(form_)); }

    void cleanup() { form_.reset(); }

    void wheelMovesTheZoomBar_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("pixels");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<QList<int>>("values");  // the bar's value after each event
        QTest::newRow("a notch forward zooms in")
            << kFirstZoom << false << QList<int>{120} << QList<int>{-390};
        QTest::newRow("a notch back zooms out")
            << kFirstZoom << false << QList<int>{-120} << QList<int>{-410};
        QTest::newRow("two notches at once")
            << kFirstZoom << false << QList<int>{240} << QList<int>{-380};
        QTest::newRow("half notches add up")
            << kFirstZoom << false << QList<int>{60, 60, 60} << QList<int>{-400, -390, -390};
        QTest::newRow("a fine wheel's eighths of a notch")
            << kFirstZoom << false << QList<int>(8, 15)
            << QList<int>{-400, -400, -400, -400, -400, -400, -400, -390};
        QTest::newRow("a turn back drops the fraction")
            << kFirstZoom << false << QList<int>{90, -60, -60} << QList<int>{-400, -400, -410};
        QTest::newRow("touchpad pixels add up")
            << kFirstZoom << true << QList<int>{50, 50, 50} << QList<int>{-400, -400, -390};
        QTest::newRow("stops at the top")
            << -1000 << false << QList<int>{-120} << QList<int>{-1000};
        QTest::newRow("stops at the bottom")
            << 95 << false << QList<int>{120, 120} << QList<int>{100, 100};
    }

    // Each notch moves the bar by 10, and the bar's change redraws the picture once.
    void wheelMovesTheZoomBar() {
        QFETCH(int, start);
        QFETCH(bool, pixels);
        QFETCH(QList<int>, deltas);
        QFETCH(QList<int>, values);
        form_->ZoomHSB().setValue(static_cast<std::int16_t>(start));
        auto* bar = qobject_cast<QScrollBar*>(form_->ZoomHSB().widget());
        for (int i = 0; i < deltas.size(); ++i) {
            const int before = form_->ZoomHSB().value();
            const auto clears = form_->Pic1().clearCount();
            QSignalSpy changes(bar, &QScrollBar::valueChanged);
            turnWheel(form_->Pic1().widget(), deltas[i], pixels);
            QCOMPARE(int(form_->ZoomHSB().value()), values[i]);
            // Notches that move the bar, the last one short of 10 at its end.
            const int moves = (std::abs(values[i] - before) + kNotchStep - 1) / kNotchStep;
            QCOMPARE(changes.count(), moves);
            QCOMPARE(form_->Pic1().clearCount(), clears + moves);
        }
    }

    void keysOnThePicture_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("rollButton");  // pressed, or -1
        QTest::addColumn<int>("zoom");        // the bar's value after the key
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 0 << kFirstZoom;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 1 << kFirstZoom;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 2 << kFirstZoom;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 3 << kFirstZoom;
        QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << -1 << -390;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << -1 << -390;
        QTest::newRow("= for +") << int(Qt::Key_Equal) << 0 << -1 << -390;
        QTest::newRow("-") << int(Qt::Key_Minus) << 0 << -1 << -410;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << -1 << -410;
    }

    // The arrows press the roll buttons, whose own click turns the picture; + and - zoom as a
    // notch of the wheel does, redrawing once.
    void keysOnThePicture() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, rollButton);
        QFETCH(int, zoom);
        QWidget* picture = form_->Pic1().widget();
        picture->setFocus();
        QVERIFY(picture->hasFocus());
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (std::size_t i = 0; i < form_->RollBTN().size(); ++i) {
            clicks.push_back(std::make_unique<QSignalSpy>(
                qobject_cast<QAbstractButton*>(form_->RollBTN()[i].widget()),
                &QAbstractButton::clicked));
        }
        const auto clears = form_->Pic1().clearCount();
        const double firstX = form_->sceneState().ScreenX[0];
        QTest::keyClick(picture, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        for (int i = 0; i < static_cast<int>(clicks.size()); ++i) {
            QCOMPARE(clicks[i]->count(), i == rollButton ? 1 : 0);
        }
        QCOMPARE(int(form_->ZoomHSB().value()), zoom);
        if (rollButton < 0) {
            QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        }
        QVERIFY(form_->sceneState().ScreenX[0] != firstX);
        QVERIFY(picture->hasFocus());
    }

    void returnInAnInputBoxPressesFix_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("key");
        QTest::newRow("Return in X") << 0 << int(Qt::Key_Return);
        QTest::newRow("Enter in Z") << 2 << int(Qt::Key_Enter);
    }

    void returnInAnInputBoxPressesFix() {
        QFETCH(int, box);
        QFETCH(int, key);
        QSignalSpy fix(qobject_cast<QAbstractButton*>(form_->XYZreflexBTN().widget()),
                       &QAbstractButton::clicked);
        typeInto(form_->inXYZ()[box], "-4");
        QTest::keyClick(form_->inXYZ()[box].widget(), static_cast<Qt::Key>(key));
        QCOMPARE(fix.count(), 1);
        model::Vec3 expected{2, 5, 1};
        expected[box] = -4;
        QCOMPARE(form_->sceneState().InVec, expected);
        QCOMPARE(form_->sceneState().OrbitPoint[0], expected);
    }

    void zoomTipShowsValueAndScale_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("tip");
        QTest::newRow("at start") << kFirstZoom << "\u2212400: \u00d7 0.0625";
        QTest::newRow("top") << -1000 << "\u22121000: \u00d7 0.000977";
        QTest::newRow("between powers of two") << -350 << "\u2212350: \u00d7 0.0884";
        QTest::newRow("no zoom") << 0 << "0: \u00d7 1";
        QTest::newRow("bottom") << 100 << "100: \u00d7 2";
    }

    // The tip follows the bar, however its value changes.
    void zoomTipShowsValueAndScale() {
        QFETCH(int, value);
        QFETCH(QString, tip);
        form_->ZoomHSB().setValue(static_cast<std::int16_t>(value));
        QCOMPARE(form_->ZoomHSB().widget()->toolTip(), tip);
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(PictureInputTest)
#include "test_picture_input.moc"

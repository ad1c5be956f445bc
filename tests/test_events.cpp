// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

#include "form_fixture.h"
#include "model/groups/point_group_catalogue.h"
#include "scene_fixture.h"
#include "scroll_bar_part.h"
#include "ui/picture/picture_box.h"
#include "view/picture.h"
#include "view/rotation.h"

using ui::DrawCall;

namespace {

// The design's tables give positions to a thousandth of a twip.
constexpr double kTableTwips = 1e-3;

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const QPointF local(at);
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// What the surface would show for these calls, drawn afresh on an empty surface.
QImage freshRendering(const std::vector<DrawCall>& calls) {
    ui::Window window;
    ui::PictureBox box(window, "fresh");
    box.setBounds(0, 0, 7000, 7000);
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::Circle) {
            box.circle(call.x1, call.y1, call.x2, call.colour);
        } else {
            box.line(call.x1, call.y1, call.x2, call.y2, call.colour);
        }
    }
    return box.picture();
}

// The first orbit after this many turns to the right.
std::array<model::Vec3, model::kMostEntries> turnedRight(int turns) {
    model::SceneState state = sceneWithOrbit({2, 5, 1});
    for (int turn = 0; turn < turns; ++turn) {
        view::turnView(state, view::kRollRight);
    }
    return state.OrbitPoint;
}

}  // namespace

class EventsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    // Without any action of the user the window shows the orbit of (2, 5, 1): a circle in its
    // block's colour and a grey line to the centre for each of the 48 points, the poles hidden.
    void startUpShowsTheFirstOrbit() {
        QCOMPARE(form_->sceneState().InitPending, std::int16_t{0});
        // The start-up timer is off for good: the idle window ticks no more.
        QSignalSpy ticks(&form_->TimerForPic1Init(), &QTimer::timeout);
        QTest::qWait(20);
        QCOMPARE(ticks.count(), 0);
        QCOMPARE(form_->sceneState().InVec, (model::Vec3{2, 5, 1}));
        const std::vector<DrawCall>& calls = form_->Pic1().drawnSinceClear();
        QCOMPARE(calls.size(), std::size_t{2 * 48});
        const std::array<model::ColourValue, 8> blockColours{
            model::colourValue(255, 0, 0),     model::colourValue(0, 255, 0),
            model::colourValue(255, 128, 0),   model::colourValue(128, 128, 255),
            model::colourValue(255, 255, 0),   model::colourValue(0, 0, 255),
            model::colourValue(255, 128, 128), model::colourValue(255, 0, 255)};
        for (std::size_t p = 0; p < 48; ++p) {
            const DrawCall& circle = calls[2 * p];
            const DrawCall& line = calls[2 * p + 1];
            QCOMPARE(circle.kind, DrawCall::Kind::Circle);
            QCOMPARE(circle.colour, blockColours[p / 6]);
            QCOMPARE(line.kind, DrawCall::Kind::Line);
            QCOMPARE(line.colour, model::colourValue(64, 64, 64));
            QCOMPARE((QPointF(line.x1, line.y1)), (QPointF(circle.x1, circle.y1)));
            QCOMPARE((QPointF(line.x2, line.y2)), (QPointF(3500, 3500)));
        }
        // Points 0 and 1, (2, 5, 1) and (1, 2, 5), where the design's table places them.
        QVERIFY(std::abs(calls[2].x1 - 3920.771) < kTableTwips);
        QVERIFY(std::abs(calls[2].y1 - 1396.635) < kTableTwips);
    }

    // Whatever the layout drew on the zeroed scene leaves no trace in the first picture.
    // The screen shows exactly the first picture's calls, and point 0's is the design's red
    // circle of 100 twips at its place.
    void firstPictureIsExactlyItsOwnDrawing() {
        const QImage shown = form_->Pic1().picture();
        QCOMPARE(shown, freshRendering(form_->Pic1().drawnSinceClear()));
        const DrawCall& first = form_->Pic1().drawnSinceClear().front();
        QCOMPARE(first.kind, DrawCall::Kind::Circle);
        QCOMPARE(first.x2, 100.0F);
        QCOMPARE(first.colour, model::colourValue(255, 0, 0));
        QVERIFY(std::abs(first.x1 - 4295.473) < kTableTwips);
        QVERIFY(std::abs(first.y1 - 3102.273) < kTableTwips);
    }

    void lateTickDoesNothing() {
        const auto clears = form_->Pic1().clearCount();
        typeInto(form_->inXYZ()[0], "9");
        form_->TimerForPic1Init_timer();
        QCOMPARE(form_->Pic1().clearCount(), clears);
        QCOMPARE(form_->sceneState().InVec, (model::Vec3{2, 5, 1}));
    }

    void typingChangesNothingUntilFix() {
        const auto clears = form_->Pic1().clearCount();
        typeInto(form_->inXYZ()[0], "-3");
        typeInto(form_->inXYZ()[2], "0.5x");
        QCOMPARE(form_->sceneState().InVec, (model::Vec3{2, 5, 1}));
        QCOMPARE(form_->Pic1().clearCount(), clears);

        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        QCOMPARE(form_->sceneState().InVec, (model::Vec3{-3, 5, 0.5}));
        QCOMPARE(form_->sceneState().OrbitPoint[0], (model::Vec3{-3, 5, 0.5}));
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        QCOMPARE(form_->Pic1().drawnSinceClear().size(), std::size_t{96});
        // The box keeps what was typed.
        QCOMPARE(form_->inXYZ()[2].text(), std::string("0.5x"));
    }

    void checkBoxesRedrawOnceWithTheirNewState_data() {
        QTest::addColumn<bool>("poles");
        QTest::addColumn<std::size_t>("calls");
        QTest::newRow("DispPolePoint on") << true << std::size_t{108};
        QTest::newRow("Center Lines off") << false << std::size_t{48};
    }

    void checkBoxesRedrawOnceWithTheirNewState() {
        QFETCH(bool, poles);
        QFETCH(std::size_t, calls);
        ui::CheckBox& box = poles ? form_->XYZpolepointpermitCHK() : form_->LinePermitCHK();
        const auto clears = form_->Pic1().clearCount();
        auto* widget = qobject_cast<QAbstractButton*>(box.widget());
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        QCOMPARE(form_->Pic1().drawnSinceClear().size(), calls);
    }

    void zoomBarRedrawsOncePerAction_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("newValue");
        QTest::newRow("arrow down") << "arrow" << -399;
        QTest::newRow("track below the thumb") << "track" << -399;
        QTest::newRow("key down") << "key" << -399;
    }

    void zoomBarRedrawsOncePerAction() {
        QFETCH(QString, action);
        QFETCH(int, newValue);
        auto* bar = qobject_cast<QScrollBar*>(form_->ZoomHSB().widget());
        const auto clears = form_->Pic1().clearCount();
        if (action == "arrow") {
            const QPoint at = scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        } else if (action == "track") {
            const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
            QTest::mouseClick(bar, Qt::LeftButton, {}, thumb.center() + QPoint(0, thumb.height()));
        } else {
            bar->setFocus();
            QTest::keyClick(bar, Qt::Key_Down);
        }
        QCOMPARE(bar->value(), newValue);
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        // One step of the bar scales the picture by 2^(1/100) about the centre.
        const double step = std::pow(2.0, 1.0 / 100);
        QVERIFY(std::abs(form_->sceneState().ScreenX[0] - (3500 + 795.473 * step)) < kTableTwips);
        QVERIFY(std::abs(form_->sceneState().ScreenY[0] - (3500 - 397.727 * step)) < kTableTwips);
    }

    // The picture follows a dragged thumb when it is let go, not while it moves.
    void zoomBarRedrawsOnReleaseOfADrag() {
        auto* bar = qobject_cast<QScrollBar*>(form_->ZoomHSB().widget());
        const auto clears = form_->Pic1().clearCount();
        const QPoint grab = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
        sendMouse(bar, QEvent::MouseButtonPress, grab, Qt::LeftButton);
        for (int step = 1; step <= 5; ++step) {
            sendMouse(bar, QEvent::MouseMove, grab + QPoint(0, 10 * step), Qt::LeftButton);
        }
        QCOMPARE(form_->Pic1().clearCount(), clears);
        QCOMPARE(form_->ZoomHSB().value(), std::int16_t{-400});
        sendMouse(bar, QEvent::MouseButtonRelease, grab + QPoint(0, 50), Qt::NoButton);
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        QVERIFY(form_->ZoomHSB().value() > -400);
    }

    // A click on the surface draws the same picture again.
    void clickOnTheSurfaceRedraws() {
        const auto clears = form_->Pic1().clearCount();
        const std::vector<DrawCall> before = form_->Pic1().drawnSinceClear();
        QTest::mouseClick(form_->Pic1().widget(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        QVERIFY(form_->Pic1().drawnSinceClear() == before);
    }

    void focusedButtonClicksOnKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void focusedButtonClicksOnKey() {
        QFETCH(int, key);
        QVERIFY(activate(*form_));
        QWidget* fix = form_->XYZreflexBTN().widget();
        fix->setFocus();
        typeInto(form_->inXYZ()[1], "4");
        fix->setFocus();
        QSignalSpy clicked(qobject_cast<QAbstractButton*>(fix), &QAbstractButton::clicked);
        QTest::keyClick(fix, static_cast<Qt::Key>(key));
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(form_->sceneState().InVec, (model::Vec3{2, 4, 1}));
    }

    // Return on the keyboard's number pad, Enter, presses "Fix" in an input box as Return does.
    void enterInAnInputBoxPressesFix() {
        QVERIFY(activate(*form_));
        form_->inXYZ()[2].widget()->setFocus();
        typeInto(form_->inXYZ()[2], "3");
        QTest::keyClick(form_->inXYZ()[2].widget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form_->sceneState().InVec, (model::Vec3{2, 5, 3}));
    }

    void focusedChooserTakesItsKeys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("listOpen");
        QTest::newRow("Down, the next group") << "m-3m" << int(Qt::Key_Down) << 0 << "m-3" << false;
        QTest::newRow("Down past the header of hexagonal axes")
            << "1" << int(Qt::Key_Down) << 0 << "6/mmm" << false;
        QTest::newRow("Up past the header of hexagonal axes")
            << "6/mmm" << int(Qt::Key_Up) << 0 << "1" << false;
        QTest::newRow("End, the last group") << "m-3m" << int(Qt::Key_End) << 0 << "1:H" << false;
        QTest::newRow("Alt+Down opens the list")
            << "m-3m" << int(Qt::Key_Down) << int(Qt::AltModifier) << "m-3m" << true;
        QTest::newRow("F4 opens the list") << "m-3m" << int(Qt::Key_F4) << 0 << "m-3m" << true;
    }

    // The keys the help names for the point group chooser, once Tab has brought it the focus.
    void focusedChooserTakesItsKeys() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, chosen);
        QFETCH(bool, listOpen);
        QVERIFY(activate(*form_));
        auto* chooser = qobject_cast<QComboBox*>(form_->PointGroupCMB().widget());
        chooser->setFocus();
        chooser->setCurrentIndex(chooser->findText(start));
        QTest::keyClick(chooser, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(chooser->currentText(), chosen);
        QCOMPARE(QString::fromStdString(form_->pointGroup().name), chosen);
        QTRY_COMPARE(chooser->view()->isVisible(), listOpen);
        chooser->hidePopup();
    }

    // Typing in the chooser goes to the group whose name or Schoenflies symbol begins so.
    void chooserFindsTypedNamesAndSchoenfliesSymbols_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a name") << "4/m" << "4/mmm";
        QTest::newRow("a Schoenflies symbol") << "D6" << "6/mmm";
        QTest::newRow("in small letters") << "td" << "-43m";
    }

    void chooserFindsTypedNamesAndSchoenfliesSymbols() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QVERIFY(activate(*form_));
        auto* chooser = qobject_cast<QComboBox*>(form_->PointGroupCMB().widget());
        chooser->setFocus();
        QTest::keyClicks(chooser, typed);
        QCOMPARE(QString::fromStdString(form_->pointGroup().name), chosen);
    }

    // Ctrl+C on the focused picture copies the picture, as its menu's "Copy Picture" does.
    void ctrlCCopiesTheFocusedPicture() {
        QVERIFY(activate(*form_));
        QGuiApplication::clipboard()->clear();
        form_->Pic1().widget()->setFocus();
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image(), form_->Pic1().picture());
    }

    void everyShortcutPressTurnsOnce_data() {
        QTest::addColumn<int>("gapMs");
        QTest::newRow("30 ms apart") << 30;
        QTest::newRow("at once") << 0;
    }

    // Each Alt+R turns the view once, however quickly the presses follow one another.
    void everyShortcutPressTurnsOnce() {
        QFETCH(int, gapMs);
        constexpr int kPresses = 10;
        QVERIFY(activate(*form_));
        for (int press = 0; press < kPresses; ++press) {
            QTest::keyClick(form_->window().widget(), Qt::Key_R, Qt::AltModifier);
            QTest::qWait(gapMs);
        }
        QCOMPARE(form_->sceneState().OrbitPoint, turnedRight(kPresses));
    }

    // Holding Alt+R turns once for the press and once for every repeat of the key.
    void heldShortcutTurnsPerRepeat() {
        constexpr int kRepeats = 4;
        QVERIFY(activate(*form_));
        QWidget* window = form_->window().widget();
        QTest::simulateEvent(window, true, Qt::Key_R, Qt::AltModifier, "r", false);
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            QTest::simulateEvent(window, true, Qt::Key_R, Qt::AltModifier, "r", true);
        }
        QTest::simulateEvent(window, false, Qt::Key_R, Qt::AltModifier, "r", false);
        QCOMPARE(form_->sceneState().OrbitPoint, turnedRight(1 + kRepeats));
    }

    // A check box set by the program redraws as a click does, once and with its new value;
    // setting the value it already has changes nothing.
    void checkBoxSetByTheProgramRedraws() {
        const auto clears = form_->Pic1().clearCount();
        form_->XYZpolepointpermitCHK().setValue(ui::CheckBox::kChecked);
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        QCOMPARE(form_->Pic1().drawnSinceClear().size(), std::size_t{108});
        form_->XYZpolepointpermitCHK().setValue(ui::CheckBox::kChecked);
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
    }

    void onlyALeftClickInsideRedraws_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("redraws");
        QTest::newRow("left, released inside") << int(Qt::LeftButton) << QPoint(10, 10) << true;
        QTest::newRow("left, released outside") << int(Qt::LeftButton) << QPoint(-5, 10) << false;
        QTest::newRow("middle button") << int(Qt::MiddleButton) << QPoint(10, 10) << false;
    }

    // A click on the picture is a left press and release, both inside it.
    void onlyALeftClickInsideRedraws() {
        QFETCH(int, button);
        QFETCH(QPoint, release);
        QFETCH(bool, redraws);
        QWidget* surface = form_->Pic1().widget();
        const auto clears = form_->Pic1().clearCount();
        const auto pressed = static_cast<Qt::MouseButton>(button);
        QTest::mousePress(surface, pressed, {}, QPoint(10, 10));
        QTest::mouseRelease(surface, pressed, {}, release);
        QCOMPARE(form_->Pic1().clearCount(), clears + (redraws ? 1 : 0));
    }

    void exitEndsTheProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "button";
        QTest::newRow("Alt+X") << "mnemonic";
        QTest::newRow("window frame") << "close";
    }

    void exitEndsTheProgram() {
        QFETCH(QString, how);
        if (how == "mnemonic") {
            QVERIFY(activate(*form_));
        }
        QTimer::singleShot(0, form_->window().widget(), [this, how] {
            if (how == "button") {
                QTest::mouseClick(form_->ExitBTN().widget(), Qt::LeftButton);
            } else if (how == "mnemonic") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
            } else {
                form_->window().widget()->close();
            }
        });
        // Only a guard against hanging: a loop that does not end fails with code 1.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form_->window().widget()->isVisible());
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(EventsTest)
#include "test_events.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QMenu>
#include <QtTest>
#include <algorithm>

#include "form_fixture.h"
#include "view/motion/operation_motion.h"
#include "window_scene.h"

using ui::DrawCall;

namespace {

// Under 4/mmm, of (2, 5, 1): 4+ 0,0,z; -4+ 0,0,z; the mirror x,y,0; the inversion.
constexpr int kFourPlus = 10;
constexpr int kFourBarPlus = 28;
constexpr int kMirrorZ = 30;
constexpr int kInversion = 42;
// Under 6/mmm, in hexagonal axes: 6+ 0,0,z; -6+ 0,0,z; the mirror x,x,z.
constexpr int kSixPlus = 5;
constexpr int kSixBarPlus = 17;
constexpr int kHexagonalMirrorXX = 21;
// Long enough for any timer that runs to have ticked a few times, after the one-off timers of
// what was done last, such as the chooser's list laying itself out, have come.
constexpr int kIdleMs = 150;
constexpr int kSettleMs = 100;
// Twips: the moving point is drawn where the motion puts it.
constexpr double kPlaceTolerance = 0.05;

// Counts the timer events that reach any object of the application while it is watched.
class TimerWatch : public QObject {
public:
    TimerWatch() { qApp->installEventFilter(this); }
    ~TimerWatch() override { qApp->removeEventFilter(this); }
    TimerWatch(const TimerWatch&) = delete;
    TimerWatch& operator=(const TimerWatch&) = delete;

    // The timer events of a while with nothing done.
    int whileIdle() {
        QTest::qWait(kSettleMs);
        ticks_ = 0;
        QTest::qWait(kIdleMs);
        return ticks_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ticks_ += event->type() == QEvent::Timer ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }

private:
    int ticks_ = 0;
};

// The moving point: the filled dot in the highlight colour over the points.
std::optional<QPointF> movingPoint(const ui::Form1& form) {
    const std::vector<DrawCall>& calls = form.Pic1().drawnSinceClear();
    const model::ColourValue highlight = pictureHighlight(form);
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call->kind == DrawCall::Kind::Polygon && call->fill == highlight &&
            call->fillOpacity == 1) {
            QPointF sum;
            for (const QPointF& corner : call->corners) {
                sum += corner;
            }
            return sum / static_cast<qreal>(call->corners.size());
        }
        if (call->kind == DrawCall::Kind::Circle) {
            break;
        }
    }
    return std::nullopt;
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF placeOf(const ui::Form1& form, int entry) {
    return {form.sceneState().ScreenX[entry], form.sceneState().ScreenY[entry]};
}

QMenu* openMenu(ui::Form1& form) {
    form.Pic1().widget()->setFocus();
    QTest::keyClick(form.Pic1().widget(), Qt::Key_Menu);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Holds the animation at the share of its time, as its timer would take it there.
void holdAt(ui::Form1& form, double share) {
    QVariantAnimation& animation = form.operationPlay().animation();
    animation.pause();
    animation.setCurrentTime(static_cast<int>(share * animation.duration()));
}

}  // namespace

// The inspected entry's operation played on the vector as a motion.
class OperationPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(openActiveWindow(form_));
        QVERIFY(chooseGroup(*form_, "4/mmm"));
        form_->Pic1().widget()->setFocus();
    }

    void cleanup() {
        if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->close();
        }
        form_.reset();
    }

    void playsFromTheVectorToItsImage_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("turns");
        QTest::newRow("4+, P") << "4/mmm" << kFourPlus << "P"
                               << "";
        QTest::newRow("-4+, the menu") << "4/mmm" << kFourBarPlus << "menu"
                                       << "";
        QTest::newRow("the mirror x,y,0, turned, P") << "4/mmm" << kMirrorZ << "P"
                                                     << "RRUU";
        QTest::newRow("the inversion, the menu") << "4/mmm" << kInversion << "menu"
                                                 << "L";
        QTest::newRow("6/mmm: 6+, P") << "6/mmm" << kSixPlus << "P"
                                      << "";
        QTest::newRow("6/mmm: -6+, the menu, turned") << "6/mmm" << kSixBarPlus << "menu"
                                                      << "RU";
        QTest::newRow("6/mmm: the mirror x,x,z, P") << "6/mmm" << kHexagonalMirrorXX << "P"
                                                    << "";
    }

    // P on the picture or the menu's item plays the inspected operation: the moving point, in
    // the highlight colour over the points, starts on the vector's point, stands where the
    // motion puts it, turned as the points are, and ends on the image, no tip hiding its way;
    // then the picture is as before the play, with the image inspected and its tip.
    void playsFromTheVectorToItsImage() {
        QFETCH(QString, group);
        QFETCH(int, entry);
        QFETCH(QString, how);
        QFETCH(QString, turns);
        QVERIFY(chooseGroup(*form_, group));
        setUpScene(*form_, {{"2", "5", "1"}, false, true, -400, turns});
        form_->inspection().inspect(static_cast<std::int16_t>(entry));
        const std::vector<DrawCall> before = form_->Pic1().drawnSinceClear();
        if (how == "P") {
            QTest::keyClick(form_->Pic1().widget(), Qt::Key_P);
        } else {
            QMenu* menu = openMenu(*form_);
            QVERIFY(menu != nullptr);
            QVERIFY(form_->PlayMNU().isEnabled());
            form_->PlayMNU().trigger();
            menu->close();
        }
        QVERIFY(form_->operationPlay().playing());
        QCOMPARE(form_->operationPlay().entry(), std::optional<int>(entry));
        QVERIFY(!form_->pointTipShown());

        holdAt(*form_, 0);
        QVERIFY(movingPoint(*form_).has_value());
        QVERIFY(distance(*movingPoint(*form_), placeOf(*form_, 0)) < kPlaceTolerance);

        holdAt(*form_, 0.5);
        const model::SceneState& scene = form_->sceneState();
        const view::OperationMotion motion(*scene.OperationFamily, entry, scene.InVec);
        const double share = form_->operationPlay().animation().easingCurve().valueForProgress(0.5);
        const view::Projection projection(scene.DegToRad, form_->ZoomHSB().value(),
                                          form_->Pic1().outerWidth(), form_->Pic1().outerHeight());
        const view::ScreenPoint middle =
            projection.place(view::turnedAs(form_->turnedAxes(), motion.at(share)));
        QVERIFY(distance(*movingPoint(*form_), {middle.x, middle.y}) < kPlaceTolerance);

        holdAt(*form_, 0.999);
        QVERIFY(distance(*movingPoint(*form_), placeOf(*form_, entry)) < 2);
        form_->operationPlay().animation().setCurrentTime(
            form_->operationPlay().animation().duration());
        QVERIFY(!form_->operationPlay().playing());
        QCOMPARE(form_->Pic1().drawnSinceClear(), before);
        QCOMPARE(form_->inspection().inspected(), std::optional<std::int16_t>(entry));
        QVERIFY(form_->pointTipShown());
    }

    // No play, no cost: no timer runs before a play, nor once it has ended or been stopped;
    // one does while it plays.
    void noTimerRunsWhenNothingPlays() {
        TimerWatch watch;
        form_->inspection().inspect(kFourPlus);
        QCOMPARE(watch.whileIdle(), 0);
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_P);
        QVERIFY(watch.whileIdle() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->operationPlay().playing(),
                                 2 * ui::OperationPlay::kDurationMs);
        QCOMPARE(watch.whileIdle(), 0);
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_P);
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_Escape);
        QVERIFY(!form_->operationPlay().playing());
        QCOMPARE(watch.whileIdle(), 0);
    }

    void stopsEarly_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("a new inspection") << "Page Down";
        QTest::newRow("a roll button") << "roll";
        QTest::newRow("a drag") << "drag";
        QTest::newRow("Fix") << "Fix";
        QTest::newRow("another group") << "group";
        QTest::newRow("a group of the other family") << "family";
        QTest::newRow("Escape") << "Escape";
    }

    // A new inspection, a turn, Fix, a group change (of the family too) or Escape ends a play
    // at once: the picture then shows no moving point, the stereogram no motion.
    void stopsEarly() {
        QFETCH(QString, how);
        form_->ShowStereogramMNU().setChecked(true);
        form_->inspection().inspect(kFourPlus);
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_P);
        holdAt(*form_, 0.5);
        QVERIFY(movingPoint(*form_).has_value());
        QVERIFY(!form_->stereogramWindow()->view().motion().empty());
        QWidget* picture = form_->Pic1().widget();
        if (how == "Page Down") {
            QTest::keyClick(picture, Qt::Key_PageDown);
        } else if (how == "roll") {
            pressButton(form_->RollBTN()[0]);
        } else if (how == "drag") {
            const QPoint from = picture->rect().center();
            QTest::mousePress(picture, Qt::LeftButton, {}, from);
            QTest::mouseMove(picture, from + QPoint(3 * QApplication::startDragDistance(), 0));
            QTest::mouseRelease(picture, Qt::LeftButton, {},
                                from + QPoint(3 * QApplication::startDragDistance(), 0));
        } else if (how == "Fix") {
            pressButton(form_->XYZreflexBTN());
        } else if (how == "group") {
            QVERIFY(chooseGroup(*form_, "m-3m"));
        } else if (how == "family") {
            QVERIFY(chooseGroup(*form_, "6/mmm"));
        } else {
            QTest::keyClick(picture, Qt::Key_Escape);
        }
        QVERIFY(!form_->operationPlay().playing());
        QVERIFY(!movingPoint(*form_).has_value());
        QVERIFY(form_->stereogramWindow()->view().motion().empty());
    }

    // While the operation plays, the pointer moving on its point brings back no tip and leaves
    // the play going; pointing at another point inspects that one, with its tip, and ends the
    // play.
    void thePointerDuringThePlay() {
        setUpScene(*form_, {{"2", "5", "1"}, false, true, -400, ""});
        QWidget* picture = form_->Pic1().widget();
        QTest::mouseMove(picture, pixelOf(*form_, kFourPlus));
        QCOMPARE(form_->inspection().inspected(), std::optional<std::int16_t>(kFourPlus));
        QVERIFY(form_->pointTipShown());
        QTest::keyClick(picture, Qt::Key_P);
        holdAt(*form_, 0.5);
        QVERIFY(!form_->pointTipShown());
        QTest::mouseMove(picture, pixelOf(*form_, kFourPlus) + QPoint(1, 0));
        QVERIFY(form_->operationPlay().playing());
        QVERIFY(!form_->pointTipShown());
        QTest::mouseMove(picture, pixelOf(*form_, kMirrorZ));
        QVERIFY(!form_->operationPlay().playing());
        QVERIFY(!movingPoint(*form_).has_value());
        QCOMPARE(form_->inspection().inspected(), std::optional<std::int16_t>(kMirrorZ));
        QVERIFY(form_->pointTipShown());
    }

    void notUnderThePoles_data() {
        QTest::addColumn<int>("pageUps");  // from nothing inspected
        QTest::newRow("nothing inspected") << 0;
        QTest::newRow("the last pole") << 1;
    }

    // The poles are projections, not operations: with one inspected, or nothing, the item is
    // disabled and P plays nothing.
    void notUnderThePoles() {
        QFETCH(int, pageUps);
        pressButton(form_->XYZpolepointpermitCHK());
        for (int k = 0; k < pageUps; ++k) {
            QTest::keyClick(form_->Pic1().widget(), Qt::Key_PageUp);
        }
        QMenu* menu = openMenu(*form_);
        QVERIFY(menu != nullptr);
        QVERIFY(!form_->PlayMNU().isEnabled());
        menu->close();
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_P);
        QVERIFY(!form_->operationPlay().playing());
    }

    void stereogramFollowsThePlay_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("entry");
        QTest::newRow("-4+ under 4/mmm") << "4/mmm" << kFourBarPlus;
        QTest::newRow("-6+ under 6/mmm") << "6/mmm" << kSixBarPlus;
    }

    // The stereogram shows the moving point's direction and its way so far as the picture
    // does, and nothing of it once the play has ended.
    void stereogramFollowsThePlay() {
        QFETCH(QString, group);
        QFETCH(int, entry);
        QVERIFY(chooseGroup(*form_, group));
        form_->ShowStereogramMNU().setChecked(true);
        form_->inspection().inspect(static_cast<std::int16_t>(entry));
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_P);
        holdAt(*form_, 0.25);
        const model::SceneState& scene = form_->sceneState();
        const view::OperationMotion motion(*scene.OperationFamily, entry, scene.InVec);
        const double share =
            form_->operationPlay().animation().easingCurve().valueForProgress(0.25);
        QCOMPARE(form_->stereogramWindow()->view().motion(), motion.pathTo(share));
        form_->operationPlay().animation().setCurrentTime(
            form_->operationPlay().animation().duration());
        QVERIFY(form_->stereogramWindow()->view().motion().empty());
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(OperationPlayTest)
#include "test_operation_play.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QPointingDevice>
#include <QtTest>
#include <cmath>

#include "scene_fixture.h"
#include "form_fixture.h"
#include "model/operation_table.h"
#include "ui/picture/turn_drag.h"
#include "view/rotation.h"

namespace {

// The pixels a drag goes for one roll step.
constexpr int kStepPixels =
    static_cast<int>(view::kRollStepDegrees / ui::TurnDrag::kDegreesPerPixel);
// A turned coordinate near 5 after a few turns, against the same turns made in other steps.
constexpr double kTurnRounding = 1e-12;
// The drawn positions are single precision, a few thousand twips.
constexpr double kDrawnTwips = 1e-2;
// Less than Qt's start-drag distance: the hand's tremor in a click.
const QPoint kTremor(2, 1);

// A drag on the picture from its centre, through the stops given from there, by the mouse's
// left button or by one finger, released at the last stop.
void drag(QWidget* picture, const QList<QPoint>& stops, bool touch) {
    const QPoint from = picture->rect().center();
    if (touch) {
        static QPointingDevice* const screen = QTest::createTouchDevice();
        QTest::touchEvent(picture, screen).press(0, from);
        for (const QPoint& stop : stops) {
            QTest::touchEvent(picture, screen).move(0, from + stop);
        }
        QTest::touchEvent(picture, screen).release(0, from + stops.value(stops.size() - 1));
        return;
    }
    QTest::mouseMove(picture, from);
    QTest::mousePress(picture, Qt::LeftButton, {}, from);
    for (const QPoint& stop : stops) {
        QTest::mouseMove(picture, from + stop);
    }
    QTest::mouseRelease(picture, Qt::LeftButton, {}, from + stops.value(stops.size() - 1));
}

// The stops of a drag straight along `direction`, one roll step apart.
QList<QPoint> steps(QPoint direction, int count) {
    QList<QPoint> stops;
    for (int k = 1; k <= count; ++k) {
        stops << direction * (k * kStepPixels);
    }
    return stops;
}

void press(ui::Form1& form, const QString& buttons) {
    for (const QChar letter : buttons) {
        QTest::mouseClick(form.RollBTN()[QString("LRUD").indexOf(letter)].widget(), Qt::LeftButton);
    }
}

QString differenceIn(const model::SceneState& a, const model::SceneState& b) {
    for (std::size_t i = 0; i < model::kMostEntries; ++i) {
        for (int k = 0; k < model::kDimensions; ++k) {
            if (std::abs(a.OrbitPoint[i][k] - b.OrbitPoint[i][k]) > kTurnRounding) {
                return QString("point %1 at %2 instead of %3")
                    .arg(i)
                    .arg(a.OrbitPoint[i][k], 0, 'g', 17)
                    .arg(b.OrbitPoint[i][k], 0, 'g', 17);
            }
        }
    }
    return {};
}

QString differenceIn(const std::vector<ui::DrawCall>& a, const std::vector<ui::DrawCall>& b) {
    if (a.size() != b.size()) {
        return QString("%1 calls instead of %2").arg(a.size()).arg(b.size());
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool near = std::abs(a[i].x1 - b[i].x1) < kDrawnTwips &&
                          std::abs(a[i].y1 - b[i].y1) < kDrawnTwips &&
                          std::abs(a[i].x2 - b[i].x2) < kDrawnTwips &&
                          std::abs(a[i].y2 - b[i].y2) < kDrawnTwips;
        if (a[i].kind != b[i].kind || a[i].colour != b[i].colour || !near) {
            return QString("call %1 differs").arg(i);
        }
    }
    return {};
}

}  // namespace

// A press on the picture and a move with the button held turn the view as the roll buttons do;
// a press without a move is still the click that redraws.
class DragTurnTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
        // The axes turn with the points; drawn, the comparisons of the pictures take them in.
        form_->ShowAxesMNU().setChecked(true);
    }

    void cleanup() { form_.reset(); }

    void dragTurnsAsPressesWould_data() {
        QTest::addColumn<QList<QPoint>>("stops");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<QString>("presses");
        QTest::newRow("to the right") << steps({1, 0}, 4) << false << "RRRR";
        QTest::newRow("to the left") << steps({-1, 0}, 3) << false << "LLL";
        QTest::newRow("up") << steps({0, -1}, 2) << false << "UU";
        QTest::newRow("down") << steps({0, 1}, 5) << false << "DDDDD";
        QTest::newRow("two steps in one move")
            << QList<QPoint>{{2 * kStepPixels, 0}} << false << "RR";
        QTest::newRow("right, then down, in that order")
            << (steps({1, 0}, 2) << QPoint(2 * kStepPixels, kStepPixels)
                                 << QPoint(2 * kStepPixels, 2 * kStepPixels))
            << false << "RRDD";
        QTest::newRow("there and back")
            << (steps({1, 0}, 2) << QPoint(kStepPixels, 0)) << false << "RRL";
        QTest::newRow("one finger on a touch screen") << steps({1, 0}, 3) << true << "RRR";
    }

    // A drag of a whole number of roll steps turns the points, the axes and the picture as as
    // many presses of the buttons would, in the order the drag goes.
    void dragTurnsAsPressesWould() {
        QFETCH(QList<QPoint>, stops);
        QFETCH(bool, touch);
        QFETCH(QString, presses);
        const std::vector<ui::DrawCall> unturned = form_->Pic1().drawnSinceClear();
        drag(form_->Pic1().widget(), stops, touch);
        const model::SceneState dragged = form_->sceneState();
        const std::vector<ui::DrawCall> draggedPicture = form_->Pic1().drawnSinceClear();
        QVERIFY(draggedPicture != unturned);
        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        press(*form_, presses);
        const QString points = differenceIn(dragged, form_->sceneState());
        QVERIFY2(points.isEmpty(), qPrintable(points));
        const QString picture = differenceIn(draggedPicture, form_->Pic1().drawnSinceClear());
        QVERIFY2(picture.isEmpty(), qPrintable(picture));
    }

    // A drag turns on from where the buttons left the view, the buttons turn on from the drag,
    // and Fix brings back the very first picture.
    void dragAddsToTheButtonsAndFixUndoesBoth() {
        const std::vector<ui::DrawCall> first = form_->Pic1().drawnSinceClear();
        press(*form_, "RR");
        drag(form_->Pic1().widget(), steps({0, 1}, 2), false);
        press(*form_, "L");
        const model::SceneState mixed = form_->sceneState();
        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        QVERIFY(form_->Pic1().drawnSinceClear() == first);
        press(*form_, "RRDDL");
        const QString points = differenceIn(mixed, form_->sceneState());
        QVERIFY2(points.isEmpty(), qPrintable(points));
    }

    void pressWithoutDragIsAClick_data() {
        QTest::addColumn<QList<QPoint>>("stops");
        QTest::addColumn<int>("redraws");
        QTest::addColumn<bool>("turned");
        QTest::newRow("still") << QList<QPoint>{} << 1 << false;
        QTest::newRow("a tremor within the start-drag distance")
            << QList<QPoint>{kTremor} << 1 << false;
        // Each move of the drag redraws; its release does not.
        QTest::newRow("a drag") << steps({1, 0}, 2) << 2 << true;
    }

    // A press and release that stay within Qt's start-drag distance redraw the same picture once,
    // as a click on it does; a drag's release is no click.
    void pressWithoutDragIsAClick() {
        QFETCH(QList<QPoint>, stops);
        QFETCH(int, redraws);
        QFETCH(bool, turned);
        QWidget* picture = form_->Pic1().widget();
        const std::vector<ui::DrawCall> before = form_->Pic1().drawnSinceClear();
        const QPoint from = picture->rect().center();
        QTest::mouseMove(picture, from);
        const auto clears = form_->Pic1().clearCount();
        QTest::mousePress(picture, Qt::LeftButton, {}, from);
        for (const QPoint& stop : stops) {
            QTest::mouseMove(picture, from + stop);
        }
        QTest::mouseRelease(picture, Qt::LeftButton, {}, from + stops.value(stops.size() - 1));
        QCOMPARE(form_->Pic1().clearCount(), clears + static_cast<std::uint64_t>(redraws));
        QCOMPARE(form_->Pic1().drawnSinceClear() != before, turned);
    }

    // While a drag turns the view, the boxes keep what they showed and no tip is shown, however
    // the points pass under the pointer; the hand closes on the press and opens on the release,
    // and the pointer inspects again from there.
    void nothingIsInspectedWhileDragging() {
        QWidget* picture = form_->Pic1().widget();
        QCOMPARE(picture->cursor().shape(), Qt::OpenHandCursor);
        const int pointed = 13;
        const QPoint at = pixelOf(*form_, pointed);
        QTest::mouseMove(picture, at);
        QVERIFY(form_->pointTipShown());
        const QStringList shown = inspectionBoxes(*form_);
        QTest::mousePress(picture, Qt::LeftButton, {}, at);
        QCOMPARE(picture->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(picture, at + QPoint(2 * kStepPixels, 0));
        QVERIFY(!form_->pointTipShown());
        // Over where every point of the group is drawn, the picture turning on.
        for (int entry = 0; entry < kCubicFirstPole; ++entry) {
            QTest::mouseMove(picture, pixelOf(*form_, entry));
            QVERIFY(!form_->pointTipShown());
            QCOMPARE(inspectionBoxes(*form_), shown);
        }
        QTest::mouseRelease(picture, Qt::LeftButton, {}, picture->rect().center());
        QCOMPARE(picture->cursor().shape(), Qt::OpenHandCursor);
        const int other = 0;
        QTest::mouseMove(picture, pixelOf(*form_, other));
        QVERIFY(form_->pointTipShown());
        QCOMPARE(form_->EM()[0].text(), std::string("1"));
        QCOMPARE(form_->DushXYZ()[0].text(), std::string("2"));
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(DragTurnTest)
#include "test_drag_turn.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "ui/window/tip_placement.h"

namespace {

const QRect kScreen(0, 0, 640, 480);
const QSize kTip(200, 80);

}  // namespace

// A tip goes beside what it must leave in sight, and stays in the room it is given.
class TipPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Beside it at a corner where one fits, then in a band beside it slid to fit, and over it
    // only where nothing beside it fits; of these the first that spares something else to be
    // left in sight, where one does.
    void place_data() {
        QTest::addColumn<QRect>("keepClear");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRegion>("alsoClear");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("room everywhere: below and right")
            << QRect(100, 100, 40, 40) << kTip << kScreen << QRegion() << QPoint(140, 140);
        QTest::newRow("at the right edge: below and left")
            << QRect(560, 100, 40, 40) << kTip << kScreen << QRegion() << QPoint(360, 140);
        QTest::newRow("at the bottom: above and right")
            << QRect(100, 420, 40, 40) << kTip << kScreen << QRegion() << QPoint(140, 340);
        QTest::newRow("in the bottom-right corner: above and left")
            << QRect(560, 420, 40, 40) << kTip << kScreen << QRegion() << QPoint(360, 340);
        QTest::newRow("too wide for either side: below, slid to fit")
            << QRect(300, 100, 40, 40) << QSize(500, 80) << kScreen << QRegion()
            << QPoint(140, 140);
        QTest::newRow("too wide, at the bottom: above, slid to fit")
            << QRect(300, 420, 40, 40) << QSize(500, 80) << kScreen << QRegion()
            << QPoint(140, 340);
        QTest::newRow("too tall for above or below: right, slid to fit")
            << QRect(100, 200, 40, 40) << QSize(200, 300) << kScreen << QRegion()
            << QPoint(140, 180);
        QTest::newRow("too tall, at the right edge: left, slid to fit")
            << QRect(500, 200, 40, 40) << QSize(200, 300) << kScreen << QRegion()
            << QPoint(300, 180);
        QTest::newRow("no room beside it: over it, as near as the room lets")
            << QRect(300, 200, 40, 40) << QSize(600, 400) << kScreen << QRegion() << QPoint(40, 80);
        QTest::newRow("larger than the room: at its top-left corner")
            << QRect(300, 200, 40, 40) << QSize(700, 500) << kScreen << QRegion() << QPoint(0, 0);
        QTest::newRow("a second screen to the right")
            << QRect(1600, 100, 40, 40) << kTip << QRect(1024, 0, 640, 480) << QRegion()
            << QPoint(1400, 140);
        QTest::newRow("no room known: below and right")
            << QRect(560, 420, 40, 40) << kTip << QRect() << QRegion() << QPoint(600, 460);
        QTest::newRow("something else below and right: the next corner that spares it")
            << QRect(100, 100, 40, 40) << kTip << kScreen << QRegion(200, 160, 20, 20)
            << QPoint(140, 20);
        QTest::newRow("something else at every corner: the first corner that fits")
            << QRect(100, 100, 40, 40) << kTip << kScreen << QRegion(0, 0, 640, 480)
            << QPoint(140, 140);
    }

    void place() {
        QFETCH(QRect, keepClear);
        QFETCH(QSize, size);
        QFETCH(QRect, room);
        QFETCH(QRegion, alsoClear);
        QFETCH(QPoint, place);
        QCOMPARE(ui::tipPlace(keepClear, size, room, alsoClear), place);
    }
};

QTEST_APPLESS_MAIN(TipPlacementTest)
#include "test_tip_placement.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QScreen>
#include <QtTest>
#include <array>

#include "form_fixture.h"
#include "ui/stereogram/window_placement.h"

namespace {

const QRect kRoom(0, 0, 1600, 1200);
const QSize kSize(400, 400);
constexpr int kGap = 16;

// The area of what the window covers of the parts.
qint64 covered(const QRect& window, const std::vector<QRect>& parts) {
    qint64 area = 0;
    for (const QRect& part : parts) {
        const QRect both = window.intersected(part);
        area += static_cast<qint64>(both.width()) * both.height();
    }
    return area;
}

QRect onScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// Every control of the main window that a user reads or works, the picture among them.
std::vector<QRect> controlsOf(ui::Form1& form) {
    std::vector<QRect> controls;
    auto add = [&controls](auto& array) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            controls.push_back(onScreen(array[i].widget()));
        }
    };
    add(form.EM());
    add(form.inXYZ());
    add(form.DushXYZ());
    add(form.inXYZdushLBL());
    add(form.RollBTN());
    for (const QWidget* widget : std::initializer_list<const QWidget*>{
             form.XYZreflexBTN().widget(), form.ExitBTN().widget(), form.LinePermitCHK().widget(),
             form.XYZpolepointpermitCHK().widget(), form.ZoomHSB().widget(),
             form.PointGroupCMB().widget(), form.Pic1().widget()}) {
        controls.push_back(onScreen(widget));
    }
    return controls;
}

}  // namespace

// The stereogram's window opens beside the main window, wholly on the screen, and where there
// is no room beside it, over the least of its controls.
class StereogramPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("place");
        QTest::newRow("room on the right: level with its top")
            << QRect(100, 100, 800, 533) << QRect(916, 100, 400, 400);
        QTest::newRow("just room on the right: to the last pixel")
            << QRect(384, 100, 800, 533) << QRect(1200, 100, 400, 400);
        QTest::newRow("no room on the right: on the left")
            << QRect(700, 100, 800, 533) << QRect(284, 100, 400, 400);
        QTest::newRow("a pixel short on either side: below")
            << QRect(385, 100, 800, 533) << QRect(385, 649, 400, 400);
        QTest::newRow("low on the screen: level with its top, slid up into the room")
            << QRect(100, 1000, 800, 533) << QRect(916, 800, 400, 400);
        QTest::newRow("no room left or right: below")
            << QRect(300, 100, 1100, 533) << QRect(300, 649, 400, 400);
        QTest::newRow("no room beside or below: above")
            << QRect(300, 700, 1100, 500) << QRect(300, 284, 400, 400);
    }

    // Beside the owner on the first side with room, right, left, below, then above.
    void rule() {
        QFETCH(QRect, owner);
        QFETCH(QRect, place);
        QCOMPARE(ui::placeBeside(owner, kSize, kRoom, {}, kGap), place);
    }

    // Where no side has room, it goes where it covers no control, here only the bottom-right
    // corner; it is cut to a room smaller than itself.
    void overTheOwnerWhereThereIsNoRoom() {
        const QRect owner(200, 200, 1200, 800);
        const std::vector<QRect> controls{QRect(200, 200, 200, 800), QRect(1200, 200, 200, 300),
                                          QRect(400, 900, 800, 100)};
        const QRect place = ui::placeBeside(owner, kSize, kRoom, controls, kGap);
        QCOMPARE(place, QRect(1200, 800, 400, 400));
        QCOMPARE(covered(place, controls), 0);

        const QRect small(0, 0, 300, 200);
        QCOMPARE(ui::placeBeside(QRect(0, 0, 100, 100), kSize, small, {}, kGap), small);
    }

    // On this screen, wherever the main window stands, the stereogram opens wholly inside the
    // screen's free area, its picture whole; beside the main window and clear of it on the right
    // or left where either has room; else over no more of its controls than at any corner of
    // the free area.
    void opensBesideOnThisScreen_data() {
        QTest::addColumn<QPointF>("where");  // the main window's place, as fractions of the room
        QTest::newRow("top left") << QPointF(0, 0);
        QTest::newRow("in the middle") << QPointF(0.5, 0.5);
        QTest::newRow("top right") << QPointF(1, 0);
        QTest::newRow("bottom right") << QPointF(1, 1);
    }

    void opensBesideOnThisScreen() {
        QFETCH(QPointF, where);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QWidget* main = form.window().widget();
        const QRect room = main->screen()->availableGeometry();
        const QSize free = room.size() - main->frameGeometry().size();
        main->move(room.topLeft() + QPoint(static_cast<int>(where.x() * free.width()),
                                           static_cast<int>(where.y() * free.height())));
        QTRY_VERIFY(room.contains(main->frameGeometry()));
        const std::vector<QRect> controls = controlsOf(form);

        form.ShowStereogramMNU().setChecked(true);
        ui::StereogramWindow* stereogram = form.stereogramWindow();
        QVERIFY(QTest::qWaitForWindowExposed(stereogram));
        const QRect shown = stereogram->frameGeometry();
        const QRect owner = main->frameGeometry();
        QVERIFY2(room.contains(shown), qPrintable(QString("%1,%2 %3x%4")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())));
        QCOMPARE(stereogram->view().size(), stereogram->view().sizeHint());
        const int width = shown.width();
        const bool roomRight = room.right() - owner.right() >= width;
        const bool roomLeft = owner.left() - room.left() >= width;
        if (roomRight || roomLeft) {
            QVERIFY(!shown.intersects(owner));
            QCOMPARE(shown.top(), owner.top());
            QCOMPARE(shown.left() > owner.right(), roomRight);
            return;
        }
        const std::array<QPoint, 4> corners{{
            room.topLeft(),
            room.topRight() - QPoint(width - 1, 0),
            room.bottomLeft() - QPoint(0, shown.height() - 1),
            room.bottomRight() - QPoint(width - 1, shown.height() - 1),
        }};
        for (const QPoint& corner : corners) {
            QVERIFY(covered(shown, controls) <= covered(QRect(corner, shown.size()), controls));
        }
    }
};

QTEST_MAIN(StereogramPlacementTest)
#include "test_stereogram_placement.moc"

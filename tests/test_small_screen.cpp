// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

#include "form_fixture.h"
#include "model/number_text.h"
#include "tip_sweep.h"
#include "ui/toolkit/twips.h"

// CTest runs this file on a screen of 1024 x 768 pixels at QT_SCALE_FACTOR=1.5, which leaves
// 683 x 512 logical pixels for a window of 800 x 533 and its frame, and on one of 640 x 480.
class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    // The chooser's 67 rows open as a list within the screen's free area, as many rows as fit
    // and a scroll bar for the others, whatever the desktop's style makes of a drop-down list.
    void groupListOpensWithinTheScreen() {
        QComboBox* chooser = form_->PointGroupCMB().widget();
        static_cast<void>(form_->PointGroupCMB().count());  // its list is made when first used
        chooser->showPopup();
        QAbstractItemView* list = chooser->view();
        QTRY_VERIFY(list->isVisible());
        const QRect free = chooser->screen()->availableGeometry();
        const QRect popup(list->window()->mapToGlobal(QPoint(0, 0)), list->window()->size());
        QVERIFY2(free.contains(popup), qPrintable(QString("%1,%2 %3 x %4")
                                                      .arg(popup.x())
                                                      .arg(popup.y())
                                                      .arg(popup.width())
                                                      .arg(popup.height())));
        QVERIFY(chooser->count() > chooser->maxVisibleItems());
        QVERIFY(list->verticalScrollBar()->isVisible());
        chooser->hidePopup();
    }

    // The whole window, frame included, fits the screen's free area.
    void windowFitsTheScreen() {
        QWidget* window = form_->window().widget();
        const QRect free = window->screen()->availableGeometry();
        QVERIFY2(ui::displayScale() < 1, "the screen is large enough for the whole window");
        QVERIFY2(window->frameGeometry().width() <= free.width() &&
                     window->frameGeometry().height() <= free.height(),
                 qPrintable(QString("%1 x %2 on %3 x %4")
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(free.width())
                                .arg(free.height())));
        // Everything is shown smaller by the same factor: the picture, a box and its font.
        const double scale = ui::displayScale();
        QCOMPARE(form_->Pic1().widget()->width(), qRound(7000 / 15.0 * scale));
        QCOMPARE(form_->EM()[0].widget()->width(), qRound(1000 / 15.0 * scale));
        QCOMPARE(form_->EM()[0].widget()->font().pointSizeF(), 38 * scale);
    }

    // Measures in twips keep their meaning: the picture is still 7000 twips wide, the points
    // stand where they stand on a large screen, and pointing at a drawn circle picks its point.
    void pointerPicksTheRightPoint_data() {
        QTest::addColumn<int>("point");
        QTest::newRow("entry 0") << 0;
        QTest::newRow("entry 13") << 13;
        QTest::newRow("entry 47") << 47;
    }

    void pointerPicksTheRightPoint() {
        QFETCH(int, point);
        QCOMPARE(form_->Pic1().width(), 7000.0);
        const model::SceneState& scene = form_->sceneState();
        QVERIFY(std::abs(scene.ScreenX[0] - 4295.473) < 1e-3);
        const QPoint pixel(qRound(ui::twipsToPixels(scene.ScreenX[point])),
                           qRound(ui::twipsToPixels(scene.ScreenY[point])));
        QTest::mouseMove(form_->Pic1().widget(), pixel);
        const model::Matrix& matrix = scene.OpMatrix[point];
        for (std::size_t j = 0; j < form_->EM().size(); ++j) {
            QTRY_COMPARE(form_->EM()[j].text(), model::numberText(matrix[j]));
        }
    }

    // Wherever the pointer picks a point, even one at the screen's edge, the whole tip is on
    // the screen, with all its lines, and clear of the reach the point is picked from.
    void tipStaysOnTheScreen() {
        const QRect free = form_->window().widget()->screen()->availableGeometry();
        const std::vector<TipSeen> seen = tipsOverThePicture(*form_, kSweepStep);
        QVERIFY(seen.size() > 100);
        for (const TipSeen& one : seen) {
            QVERIFY2(free.contains(one.tip),
                     qPrintable(QString("the tip at %1, %2, %3 x %4 leaves the screen")
                                    .arg(one.tip.x())
                                    .arg(one.tip.y())
                                    .arg(one.tip.width())
                                    .arg(one.tip.height())));
            QVERIFY(!one.tip.intersects(one.reach));
        }
    }

private:
    // Pixels between the pointer's stops when it sweeps the picture.
    static constexpr int kSweepStep = 3;

    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(SmallScreenTest)
#include "test_small_screen.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "form_fixture.h"
#include "paint_count.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/window.h"
#include "view/inspection.h"

Q_DECLARE_METATYPE(std::function<void(ui::TextBox&)>)

namespace {

using Disturbance = std::function<void(ui::TextBox&)>;

// Far wider than a one-cell box at the window's font.
constexpr char kLongText[] = "-1.23456789012345E+20";
constexpr double kCellTwips = 1000;
constexpr double kBoxFontSize = 38;
// Point 0 of the first picture: its pixel on the surface picks it, and so do its neighbours.
constexpr int kPickedEntry = 0;

QPoint pixelOfEntry(const ui::Form1& form, int entry) {
    const model::SceneState& state = form.sceneState();
    return {static_cast<int>(std::lround(ui::twipsToPixels(state.ScreenX[entry]))),
            static_cast<int>(std::lround(ui::twipsToPixels(state.ScreenY[entry])))};
}

// Moves the pointer there through the window system, even where it already stands, and
// delivers what follows, the repaint included.
void hover(ui::Form1& form, QPoint at) {
    QWidget* window = form.window().widget();
    QTest::mouseMove(window->windowHandle(), form.Pic1().widget()->mapTo(window, at));
    deliverPostedEvents();
}

// The window system passes on no move to where the pointer already is: it leaves the surface
// first, for the window of each case.
void enterSurface(ui::Form1& form, QPoint at) {
    QTest::mouseMove(form.window().widget()->windowHandle(), QPoint(0, 0));
    hover(form, at);
}

// Whether every output shows the entry the pointer is on.
QString outputFault(const ui::Form1& form, QPoint at) {
    // Pointing at no point shows entry 0.
    const std::optional<std::int16_t> near = view::pointWithinReach(
        form.sceneState(), form.Pic1().outerHeight(), static_cast<float>(ui::pixelsToTwips(at.x())),
        static_cast<float>(ui::pixelsToTwips(at.y())), form.drawnEntries());
    const view::Inspection expected = view::inspectEntry(form.sceneState(), near.value_or(0));
    if (inspectionBoxes(form) != expectedBoxes(expected)) {
        return "the boxes show " + inspectionBoxes(form).join(' ');
    }
    for (std::size_t j = 0; j < form.inXYZdushLBL().size(); ++j) {
        if (form.inXYZdushLBL()[j].backColour() != expected.tint) {
            return QString("label %1 has another tint").arg(j);
        }
    }
    return {};
}

}  // namespace

// Events that change nothing the user sees repaint nothing, and still leave every output right.
class UnchangedEventsTest : public QObject {
    Q_OBJECT

private slots:
    // A text wider than its box shows its beginning after every write, even an unchanged one.
    void longTextShowsItsBeginningAfterAnUnchangedWrite_data() {
        QTest::addColumn<Disturbance>("disturb");
        QTest::newRow("cursor moved to the end")
            << Disturbance([](ui::TextBox& box) { box.widget()->end(false); });
        QTest::newRow("all selected")
            << Disturbance([](ui::TextBox& box) { box.widget()->selectAll(); });
        QTest::newRow("the same text typed")
            << Disturbance([](ui::TextBox& box) { typeInto(box, QString::fromLatin1(kLongText)); });
    }

    void longTextShowsItsBeginningAfterAnUnchangedWrite() {
        QFETCH(Disturbance, disturb);
        ui::Window window;
        ui::TextBox box(window, "box");
        box.setBounds(0, 0, kCellTwips, kCellTwips);
        box.setFontSize(kBoxFontSize);
        box.setCentred();
        window.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));

        box.setText(kLongText);
        const QImage beginning = box.widget()->grab().toImage();
        disturb(box);
        QVERIFY2(box.widget()->grab().toImage() != beginning, "the box shows no other part");
        box.setText(kLongText);
        QCOMPARE(box.widget()->grab().toImage(), beginning);
        QCOMPARE(box.widget()->cursorPosition(), 0);
        QCOMPARE(box.text(), std::string(kLongText));
    }

    // A pointer that stays on one point repaints nothing, and every output keeps its entry.
    void hoverOnOnePointRepaintsNothing_data() {
        QTest::addColumn<QPoint>("step");
        QTest::newRow("one pixel right") << QPoint(1, 0);
        QTest::newRow("two pixels up") << QPoint(0, -2);
    }

    void hoverOnOnePointRepaintsNothing() {
        QFETCH(QPoint, step);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        const QPoint at = pixelOfEntry(form, kPickedEntry);
        enterSurface(form, at);
        QCOMPARE(outputFault(form, at), QString());
        PaintCount paints(form.window().widget());
        hover(form, at + step);
        hover(form, at);
        QCOMPARE(paints.take(), QStringList());
        QCOMPARE(outputFault(form, at), QString());
    }

    // What the user typed into an output is overwritten by the next move, even on one point.
    void typingIsOverwrittenByTheNextMoveOnTheSamePoint() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        const QPoint at = pixelOfEntry(form, kPickedEntry);
        enterSurface(form, at);
        typeInto(form.EM()[0], "7");
        form.DushXYZ()[1].widget()->end(false);
        deliverPostedEvents();
        PaintCount paints(form.window().widget());
        hover(form, at + QPoint(1, 0));
        QCOMPARE(outputFault(form, at), QString());
        QCOMPARE(form.DushXYZ()[1].widget()->cursorPosition(), 0);
        const QStringList painted = paints.take();
        QVERIFY2(painted.contains("EM(0)"), qPrintable(painted.join(' ')));
        QVERIFY2(!painted.contains("EM(1)") && !painted.contains("inXYZdushLBL(0)"),
                 qPrintable(painted.join(' ')));
    }

    // A click on the picture draws it again, with the same calls and positions, but the
    // surface, which already shows them, is neither drawn nor repainted again.
    void unchangedClickKeepsItsCallsWithoutRepainting() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QWidget* surface = form.Pic1().widget();
        const QPoint inside(surface->width() / 2, surface->height() / 2);
        QTest::mouseClick(surface, Qt::LeftButton, {}, inside);
        deliverPostedEvents();
        const std::vector<ui::DrawCall> calls = form.Pic1().drawnSinceClear();
        const model::SceneState before = form.sceneState();
        const std::uint64_t clears = form.Pic1().clearCount();
        PaintCount paints(form.window().widget());
        QTest::mouseClick(surface, Qt::LeftButton, {}, inside);
        deliverPostedEvents();
        QCOMPARE(form.Pic1().clearCount(), clears + 1);
        QVERIFY(form.Pic1().drawnSinceClear() == calls);
        QVERIFY(form.sceneState().ScreenX == before.ScreenX);
        QVERIFY(form.sceneState().ScreenY == before.ScreenY);
        QCOMPARE(paints.take(), QStringList());
    }
};

QTEST_MAIN(UnchangedEventsTest)
#include "test_unchanged_events.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "form_fixture.h"
#include "scene_fixture.h"
#include "ui/command_line/start_scene.h"
#include "ui/window/form1_design.h"
#include "view/axes.h"
#include "view/rotation.h"
#include "view/zoom_to_fit.h"

// The window opened with options from its command line shows their scene in its first
// picture, as if a user had set the controls, with the turns after it.
class StartOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsLeaveTheWindowAsItOpens() {
        ui::Form1 form;
        form.open();
        ui::applyStartOptions(form, ui::StartOptions{});
        QVERIFY(QTest::qWaitFor([&form] { return form.sceneState().InitPending == 0; }));
        QCOMPARE(form.sceneState().InVec, (model::Vec3{2, 5, 1}));
        QCOMPARE(form.ZoomHSB().value(), std::int16_t{-400});
        QCOMPARE(form.LinePermitCHK().value(), std::int16_t{1});
        QCOMPARE(form.XYZpolepointpermitCHK().value(), std::int16_t{0});
        QCOMPARE(form.sceneState().OrbitPoint[0], (model::Vec3{2, 5, 1}));
    }

    void everyOptionSetsItsControl() {
        ui::StartOptions options;
        options.vector = {"-3", "0", "1x"};
        options.zoom = -250;
        options.poles = true;
        options.noLines = true;
        options.turns = "RRUL";
        ui::Form1 form;
        form.open();
        ui::applyStartOptions(form, options);
        const auto clears = form.Pic1().clearCount();
        QVERIFY(QTest::qWaitFor([&form] { return form.sceneState().InitPending == 0; }));
        QCOMPARE(form.inXYZ()[2].text(), std::string("1x"));
        QCOMPARE(form.sceneState().InVec, (model::Vec3{-3, 0, 1}));
        QCOMPARE(form.ZoomHSB().value(), std::int16_t{-250});
        QCOMPARE(form.XYZpolepointpermitCHK().value(), std::int16_t{1});
        QCOMPARE(form.LinePermitCHK().value(), std::int16_t{0});
        // The first picture, then one picture for each turn, in order.
        QTRY_COMPARE(form.Pic1().clearCount(), clears + 1 + 2 * options.turns.size());
        model::SceneState expected = sceneWithOrbit({-3, 0, 1});
        for (std::int16_t button :
             {view::kRollRight, view::kRollRight, view::kRollUp, view::kRollLeft}) {
            view::turnView(expected, button);
        }
        QCOMPARE(form.sceneState().OrbitPoint, expected.OrbitPoint);
        // Poles shown, lines hidden: 54 circles and nothing else.
        QCOMPARE(form.Pic1().drawnSinceClear().size(), std::size_t{54});
    }

    // --zoom fit fits the picture as it is once turned; --axes draws the axes beneath it, and
    // --elements the group's elements after them.
    void zoomFitsAfterTheTurnsWithTheAxes() {
        ui::StartOptions options;
        options.vector = {"20", "50", "10"};
        options.fitZoom = true;
        options.axes = true;
        options.elements = true;
        options.turns = "RRUU";
        ui::Form1 form;
        form.open();
        ui::applyStartOptions(form, options);
        QVERIFY(QTest::qWaitFor([&form] { return form.sceneState().InitPending == 0; }));
        QTRY_VERIFY(form.sceneState().OrbitPoint != sceneWithOrbit({20, 50, 10}).OrbitPoint);
        const auto fit = static_cast<std::int16_t>(
            view::zoomToFit(form.sceneState(), false, form.Pic1().outerWidth(),
                            form.Pic1().outerHeight(), {ui::kZoomMinimum, ui::kZoomMaximum}));
        QTRY_COMPARE(form.ZoomHSB().value(), fit);
        QVERIFY(form.ShowAxesMNU().isChecked());
        QCOMPARE(form.Pic1().drawnSinceClear().front().kind, ui::DrawCall::Kind::Line);
        QCOMPARE(form.Pic1().drawnSinceClear().front().colour, view::kAxisColour);
        QVERIFY(form.ShowElementsMNU().isChecked());
        const std::vector<ui::DrawCall>& calls = form.Pic1().drawnSinceClear();
        const auto firstCircle = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
            return c.kind == ui::DrawCall::Kind::Circle;
        });
        QVERIFY(std::any_of(calls.begin(), firstCircle,
                            [](const auto& c) { return c.kind == ui::DrawCall::Kind::Polygon; }));
    }

    // --stereogram opens the stereogram's window beside the main one once that is on the screen,
    // its check item checked, in the look the other options set; the main window keeps its first
    // picture.
    void stereogramOpensBesideInItsLook() {
        ui::StartOptions options;
        options.stereogram = true;
        options.noElements = true;
        options.colour = true;
        ui::Form1 form;
        form.open();
        ui::applyStartOptions(form, options);
        QVERIFY(QTest::qWaitFor([&form] { return form.sceneState().InitPending == 0; }));
        ui::StereogramWindow* stereogram = form.stereogramWindow();
        QVERIFY(stereogram != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(stereogram));
        QVERIFY(form.ShowStereogramMNU().isChecked());
        QCOMPARE(stereogram->look(), (ui::StereogramLook{false, true}));
        QCOMPARE(stereogram->content().vector(), (model::Vec3{2, 5, 1}));
        QVERIFY(stereogram->frameGeometry().left() >
                form.window().widget()->frameGeometry().right());
    }
};

QTEST_MAIN(StartOptionsTest)
#include "test_start_options.moc"

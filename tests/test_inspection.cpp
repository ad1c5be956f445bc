// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "form_fixture.h"
#include "model/operation_table.h"
#include "scene_fixture.h"
#include "view/inspection.h"
#include "view/rotation.h"

Q_DECLARE_METATYPE(model::Rgb)

namespace {

constexpr model::ColourValue kWhite = model::colourValue(255, 255, 255);
// The tint of entry 0's red.
constexpr model::ColourValue kLightRed = model::colourValue(255, 128, 128);

QStringList texts(const ui::Form1& form) {
    QStringList all;
    for (std::size_t j = 0; j < 9; ++j) {
        all << QString::fromStdString(form.EM()[j].text());
    }
    for (std::size_t j = 0; j < 3; ++j) {
        all << QString::fromStdString(form.DushXYZ()[j].text());
    }
    return all;
}

void enter(ui::Form1& form, const QStringList& input) {
    for (std::size_t k = 0; k < 3; ++k) {
        typeInto(form.inXYZ()[k], input[static_cast<int>(k)]);
    }
    QTest::mouseClick(form.XYZreflexBTN().widget(), Qt::LeftButton);
}

// Something that moves the points or changes which of them are picked.
void applyChange(ui::Form1& form, const QString& what) {
    constexpr std::int16_t kZoomChange = -300;
    constexpr double kDragAcross = 40;
    constexpr double kDragDown = 20;
    if (what == "zoom") {
        form.ZoomHSB().setValue(static_cast<std::int16_t>(form.ZoomHSB().value() + kZoomChange));
    } else if (what == "roll") {
        QTest::mouseClick(form.RollBTN()[view::kRollLeft].widget(), Qt::LeftButton);
    } else if (what == "drag") {
        form.Pic1_Drag(kDragAcross, kDragDown);
    } else if (what == "fix") {
        enter(form, {"3", "1", "4"});
    } else {
        QVERIFY2(chooseGroup(form, what), qPrintable(what));
    }
}

struct Place {
    float x;
    float y;
};

// A place where one point is picked before the change and another after it, each searched
// afresh, among the places of the points before and after, the farthest from the centre
// first: there the points move most, and none stand together as the poles at the centre do.
std::optional<Place> placeWherePickChanges(const ui::Form1& before, const ui::Form1& after) {
    const auto pick = [](const ui::Form1& form, Place at) {
        return view::pointWithinReach(form.sceneState(), form.Pic1().outerHeight(), at.x, at.y,
                                      form.drawnEntries());
    };
    const float centre = before.Pic1().outerHeight() / 2;
    std::vector<Place> places;
    for (const ui::Form1* form : {&after, &before}) {
        const model::SceneState& state = form->sceneState();
        for (int i = 0; i < model::entryCount(state); ++i) {
            const auto entry = static_cast<std::size_t>(i);
            places.push_back({static_cast<float>(state.ScreenX[entry]),
                              static_cast<float>(state.ScreenY[entry])});
        }
    }
    const auto fromCentre = [centre](Place at) { return std::hypot(at.x - centre, at.y - centre); };
    std::stable_sort(places.begin(), places.end(),
                     [&](Place a, Place b) { return fromCentre(a) > fromCentre(b); });
    for (const Place& at : places) {
        const std::optional<std::int16_t> was = pick(before, at);
        const std::optional<std::int16_t> is = pick(after, at);
        if (was && is && was != is) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

class InspectionTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    void pointerPicksTheNearestPoint_data() {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QStringList>("shown");  // nine matrix texts, then the image vector
        QTest::addColumn<int>("tint");
        const QStringList first{"2", "5", "1"};
        const QStringList identity{"1", "0", "0", "0", "1", "0", "0", "0", "1"};
        QTest::newRow("corner, nothing near: entry 0")
            << first << 0.0 << 0.0 << identity + first << kLightRed;
        QTest::newRow("centre: pole 50 over 51")
            << first << 3500.0 << 3500.0
            << QStringList{"0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "5", "0"} << kWhite;
        QTest::newRow("264 twips right of pole 48")
            << first << 4639.0 << 3500.0
            << QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0", "2", "0", "0"} << kWhite;
        QTest::newRow("265 twips right of pole 48: outside")
            << first << 4640.0 << 3500.0 << identity + first << kLightRed;
        QTest::newRow("negative zeros show as 0")
            << QStringList{"-2", "-5", "-1"} << 3500.0 << 3500.0
            << QStringList{"0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "-5", "0"} << kWhite;
        QTest::newRow("fractions and exponents")
            << QStringList{"0.5", "1e20", "-1e-5"} << 0.0 << 0.0
            << identity + QStringList{"0.5", "1E+20", "-1E-05"} << kLightRed;
    }

    void pointerPicksTheNearestPoint() {
        QFETCH(QStringList, input);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QStringList, shown);
        QFETCH(int, tint);
        enter(*form_, input);
        form_->Pic1_MouseMove(static_cast<float>(x), static_cast<float>(y));
        QCOMPARE(texts(*form_), shown);
        for (std::size_t j = 0; j < 3; ++j) {
            QCOMPARE(form_->inXYZdushLBL()[j].backColour(), tint);
        }
    }

    // Pointing at any drawn point shows its own matrix, image and tint.
    void everyPointShowsItself() {
        const model::SceneState& state = form_->sceneState();
        for (int p = 0; p < 54; ++p) {
            form_->Pic1_MouseMove(static_cast<float>(state.ScreenX[p]),
                                  static_cast<float>(state.ScreenY[p]));
            // The y poles 50 and 51 share the centre; the lower index wins.
            const int expected = p == 51 ? 50 : p;
            QStringList shown;
            for (double element : state.OpMatrix[expected]) {
                shown << QString::number(element);
            }
            for (double coordinate : state.OrbitPoint[expected]) {
                shown << QString::number(coordinate);
            }
            QVERIFY2(texts(*form_) == shown, qPrintable(QString("point %1").arg(p)));
            QCOMPARE(form_->inXYZdushLBL()[2].backColour(),
                     view::tintOf(state.PointColor[expected]));
        }
    }

    // With equal coordinates six entries share each corner; the first of the block wins.
    void equalCoordinatesShowTheBlocksSignMatrix() {
        enter(*form_, {"1", "1", "1"});
        const model::SceneState& state = form_->sceneState();
        for (int block = 0; block < 8; ++block) {
            const int first = 6 * block;
            form_->Pic1_MouseMove(static_cast<float>(state.ScreenX[first]),
                                  static_cast<float>(state.ScreenY[first]));
            const model::Matrix& sign = state.OpMatrix[first];
            QCOMPARE(texts(*form_).mid(0, 9),
                     (QStringList{QString::number(sign[0]), "0", "0", "0", QString::number(sign[4]),
                                  "0", "0", "0", QString::number(sign[8])}));
            QCOMPARE(view::pointWithinReach(state, 7000, static_cast<float>(state.ScreenX[first]),
                                            static_cast<float>(state.ScreenY[first])),
                     std::optional<std::int16_t>(first));
        }
    }

    // Turns move the points, but the image shown stays that of the unturned orbit.
    void turnedPointStillShowsItsUnturnedImage() {
        QTest::mouseClick(form_->RollBTN()[1].widget(), Qt::LeftButton);
        const model::SceneState& state = form_->sceneState();
        form_->Pic1_MouseMove(static_cast<float>(state.ScreenX[0]),
                              static_cast<float>(state.ScreenY[0]));
        QCOMPARE(texts(*form_).mid(9), (QStringList{"2", "5", "1"}));
        QCOMPARE(texts(*form_).mid(0, 9),
                 (QStringList{"1", "0", "0", "0", "1", "0", "0", "0", "1"}));
    }

    // Moves of the real mouse, with or without buttons and keys held, reach the inspection.
    void realMouseMovesInspect_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("plain") << int(Qt::NoButton) << int(Qt::NoModifier);
        QTest::newRow("left button held") << int(Qt::LeftButton) << int(Qt::NoModifier);
        QTest::newRow("shift and ctrl held")
            << int(Qt::NoButton) << int(Qt::ShiftModifier | Qt::ControlModifier);
    }

    void realMouseMovesInspect() {
        QFETCH(int, buttons);
        QFETCH(int, modifiers);
        QWidget* surface = form_->Pic1().widget();
        form_->EM()[4].setText("typed");
        const QPointF centre(surface->width() / 2.0, surface->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, centre, surface->mapToGlobal(centre), Qt::NoButton,
                         Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(surface, &move);
        QCOMPARE(texts(*form_).mid(9), (QStringList{"0", "5", "0"}));
        QCOMPARE(form_->inXYZdushLBL()[0].backColour(), kWhite);
        QCOMPARE(form_->EM()[4].text(), std::string("1"));
    }

    void moveOnThePointPutsTheBoxBack_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("box");  // 0 to 8 the matrix, 9 to 11 the image
        QTest::addColumn<QString>("change");
        QTest::newRow("matrix box, its text replaced") << "m-3m" << 4 << "text";
        QTest::newRow("matrix box, its cursor moved") << "m-3m" << 0 << "cursor";
        QTest::newRow("image box, its text selected") << "m-3m" << 10 << "selection";
        QTest::newRow("6/mmm, matrix box, its text replaced") << "6/mmm" << 8 << "text";
        QTest::newRow("6/mmm, image box, its cursor moved") << "6/mmm" << 9 << "cursor";
    }

    // A move that stays on the inspected point, though it changes nothing else, puts back a box
    // the user or anything else changed since: its text, the cursor at its start, no selection.
    void moveOnThePointPutsTheBoxBack() {
        QFETCH(QString, group);
        QFETCH(int, box);
        QFETCH(QString, change);
        QVERIFY(chooseGroup(*form_, group));
        const model::SceneState& state = form_->sceneState();
        const auto x = static_cast<float>(state.ScreenX[13]);
        const auto y = static_cast<float>(state.ScreenY[13]);
        form_->Pic1_MouseMove(x, y);
        const QStringList shown = texts(*form_);
        ui::TextBox& text = box < 9 ? form_->EM()[static_cast<std::size_t>(box)]
                                    : form_->DushXYZ()[static_cast<std::size_t>(box - 9)];
        auto* edit = qobject_cast<QLineEdit*>(text.widget());
        if (change == "text") {
            edit->setText("typed");
        } else if (change == "cursor") {
            edit->setCursorPosition(1);
        } else {
            edit->selectAll();
        }
        form_->Pic1_MouseMove(x + 1, y);
        QCOMPARE(texts(*form_), shown);
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY(!edit->hasSelectedText());
    }

    void pointerRestingPicksWhatTheChangeBrought_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a redraw at another zoom") << "zoom";
        QTest::newRow("a turn by the roll button") << "roll";
        QTest::newRow("a turn by a drag") << "drag";
        QTest::newRow("Fix with another vector") << "fix";
        QTest::newRow("another group, 432") << "432";
        QTest::newRow("another family's group, 6/mmm") << "6/mmm";
        QTest::newRow("the cubic family again, after 6/mmm") << "6/mmm then m-3m";
    }

    // The pointer resting where one point was picked picks, at its next move, the point the
    // change brought there, with its values and its tip.
    void pointerRestingPicksWhatTheChangeBrought() {
        QFETCH(QString, change);
        const QStringList steps = change.split(" then ");
        // The same window changed alike, to see where the points go.
        ui::Form1 changed;
        QVERIFY(openAndWaitForFirstPicture(changed));
        for (qsizetype k = 0; k + 1 < steps.size(); ++k) {
            applyChange(changed, steps[k]);
            applyChange(*form_, steps[k]);
        }
        applyChange(changed, steps.back());
        const std::optional<Place> at = placeWherePickChanges(*form_, changed);
        QVERIFY(at);
        form_->Pic1_MouseMove(at->x, at->y);
        applyChange(*form_, steps.back());
        form_->Pic1_MouseMove(at->x, at->y);
        changed.Pic1_MouseMove(at->x, at->y);
        const std::optional<std::int16_t> now = view::pointWithinReach(
            form_->sceneState(), form_->Pic1().outerHeight(), at->x, at->y, form_->drawnEntries());
        QVERIFY(now);
        QCOMPARE(inspectionBoxes(*form_),
                 expectedBoxes(view::inspectEntry(form_->sceneState(), *now)));
        QVERIFY(form_->pointTipShown());
        QCOMPARE(form_->pointTip().text(), changed.pointTip().text());
    }

    void tints_data() {
        QTest::addColumn<model::Rgb>("colour");
        QTest::addColumn<int>("tint");
        QTest::newRow("red") << model::Rgb{255, 0, 0} << model::colourValue(255, 128, 128);
        QTest::newRow("light blue")
            << model::Rgb{128, 128, 255} << model::colourValue(192, 192, 255);
        QTest::newRow("green") << model::Rgb{0, 255, 0} << model::colourValue(128, 255, 128);
        QTest::newRow("white") << model::Rgb{255, 255, 255} << kWhite;
        QTest::newRow("orange") << model::Rgb{255, 128, 0} << model::colourValue(255, 192, 128);
    }

    void tints() {
        QFETCH(model::Rgb, colour);
        QFETCH(int, tint);
        QCOMPARE(view::tintOf(colour), tint);
    }

    // A point without a position (at the eye's depth) can never be the nearest; away from every
    // point none is picked.
    void pointWithoutPositionIsNeverPicked() {
        model::SceneState state = loadedScene();
        state.ScreenX.fill(1e9);
        state.ScreenY.fill(1e9);
        state.ScreenX[3] = std::numeric_limits<double>::quiet_NaN();
        state.ScreenY[3] = std::numeric_limits<double>::quiet_NaN();
        state.ScreenX[9] = 100;
        state.ScreenY[9] = 100;
        QCOMPARE(view::pointWithinReach(state, 7000, 100, 100), std::optional<std::int16_t>(9));
        QCOMPARE(view::pointWithinReach(state, 7000, 5000, 5000), std::nullopt);
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(InspectionTest)
#include "test_inspection.moc"

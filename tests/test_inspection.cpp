// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <limits>

#include "form_fixture.h"
#include "scene_fixture.h"
#include "view/inspection.h"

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

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QtTest>
#include <cmath>
#include <limits>

#include "exact.h"
#include "model/angles.h"
#include "scene_fixture.h"
#include "surface_fixture.h"
#include "view/inspection.h"
#include "view/picture.h"
#include "view/projection.h"

using ui::DrawCall;

namespace {

constexpr model::ColourValue kRed = model::colourValue(255, 0, 0);
constexpr model::ColourValue kWhite = model::colourValue(255, 255, 255);
constexpr model::ColourValue kLineGrey = model::colourValue(64, 64, 64);
constexpr view::PictureSwitches kDefaultSwitches{-400, false, true};

int circles(const std::vector<DrawCall>& calls) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Kind::Circle;
    }));
}

bool allFinite(const std::vector<DrawCall>& calls) {
    return std::all_of(calls.begin(), calls.end(), [](const DrawCall& c) {
        return std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) &&
               std::isfinite(c.y2);
    });
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void defaultScenePositions_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<double>("screenX");
        QTest::addColumn<double>("screenY");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("0") << 0 << 4295.473 << 3102.273 << 5e-4;
        QTest::newRow("1") << 1 << 3920.771 << 1396.635 << 5e-4;
        QTest::newRow("48 hidden pole") << 48 << 4375.0 << 3500.0 << 1e-9;
        QTest::newRow("49 hidden pole") << 49 << 2625.0 << 3500.0 << 1e-9;
        QTest::newRow("50 on the centre") << 50 << 3500.0 << 3500.0 << 0.0;
        QTest::newRow("52 z leaks into x") << 52 << 3500.0203 << 3062.5000005 << 5e-5;
    }

    void defaultScenePositions() {
        QFETCH(int, point);
        QFETCH(double, screenX);
        QFETCH(double, screenY);
        QFETCH(double, tolerance);
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        Surface surface;
        view::drawPicture(state, surface.box, kDefaultSwitches);
        QVERIFY2(std::abs(state.ScreenX[point] - screenX) <= tolerance,
                 qPrintable(QString::number(state.ScreenX[point], 'g', 17)));
        QVERIFY2(std::abs(state.ScreenY[point] - screenY) <= tolerance,
                 qPrintable(QString::number(state.ScreenY[point], 'g', 17)));
    }

    // Circle then line for each drawn point, in index order, at the stored positions.
    void defaultSceneCalls() {
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        Surface surface;
        view::drawPicture(state, surface.box, kDefaultSwitches);
        const std::vector<DrawCall>& calls = surface.box.drawnSinceClear();
        QCOMPARE(calls.size(), std::size_t{96});
        for (int i = 0; i < 48; ++i) {
            const float x = static_cast<float>(state.ScreenX[i]);
            const float y = static_cast<float>(state.ScreenY[i]);
            const model::ColourValue colour = model::colourValue(
                static_cast<int>(state.PointColor[i][0]), static_cast<int>(state.PointColor[i][1]),
                static_cast<int>(state.PointColor[i][2]));
            QCOMPARE(calls[2 * i], (DrawCall{DrawCall::Kind::Circle, x, y, 100.0F, 0, colour}));
            QCOMPARE(calls[2 * i + 1],
                     (DrawCall{DrawCall::Kind::Line, x, y, 3500.0F, 3500.0F, kLineGrey}));
        }
        QCOMPARE(calls[0].colour, kRed);
        QCOMPARE(calls[2 * 47].colour, model::colourValue(255, 0, 255));
    }

    void switches_data() {
        QTest::addColumn<bool>("poles");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<int>("circleCount");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("no poles, lines") << false << true << 48 << 48;
        QTest::newRow("poles, lines") << true << true << 54 << 54;
        QTest::newRow("poles, no lines") << true << false << 54 << 0;
        QTest::newRow("no poles, no lines") << false << false << 48 << 0;
    }

    void switches() {
        QFETCH(bool, poles);
        QFETCH(bool, lines);
        QFETCH(int, circleCount);
        QFETCH(int, lineCount);
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        Surface surface;
        view::drawPicture(state, surface.box, {-400, poles, lines});
        const std::vector<DrawCall>& calls = surface.box.drawnSinceClear();
        QCOMPARE(circles(calls), circleCount);
        QCOMPARE(static_cast<int>(calls.size()) - circles(calls), lineCount);
        if (poles) {
            const int stride = lines ? 2 : 1;
            for (int p = 48; p < 54; ++p) {
                QCOMPARE(calls[stride * p].colour, kWhite);
                COMPARE_EXACT(calls[stride * p].x1, static_cast<float>(state.ScreenX[p]));
            }
        }
        // Hidden or not, every point's position is stored.
        QCOMPARE(state.ScreenX[48], 4375.0);
    }

    void zoomExtremes() {
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        Surface surface;
        view::drawPicture(state, surface.box, {100, false, true});
        QVERIFY(std::abs(state.ScreenX[0] - 28955.135) < 5e-4);
        QVERIFY(std::abs(state.ScreenY[0] - -9227.273) < 5e-4);
        COMPARE_EXACT(surface.box.drawnSinceClear()[0].x1, static_cast<float>(state.ScreenX[0]));

        view::drawPicture(state, surface.box, {-1000, false, true});
        for (int i = 0; i < 54; ++i) {
            QVERIFY(std::hypot(state.ScreenX[i] - 3500, state.ScreenY[i] - 3500) < 38);
        }
    }

    void nonSquareSurfaceStretches() {
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        Surface surface(9000, 7000);
        view::drawPicture(state, surface.box, kDefaultSwitches);
        QVERIFY(std::abs(state.ScreenX[0] - 5522.751) < 5e-4);
        QVERIFY(std::abs(state.ScreenY[0] - 3102.273) < 5e-4);
        const DrawCall& line = surface.box.drawnSinceClear()[1];
        QCOMPARE(line.x2, 4500.0F);
        QCOMPARE(line.y2, 3500.0F);
        QCOMPARE(surface.box.drawnSinceClear()[0].x2, 100.0F);
    }

    void pointBehindTheEyeIsLeftOut_data() {
        QTest::addColumn<model::Vec3>("point");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("behind the eye") << model::Vec3{2, -100, 1} << false;
        QTest::newRow("far behind, far out") << model::Vec3{1e300, -1e300, 1} << false;
        QTest::newRow("just behind") << model::Vec3{2, -50.000000000001, 1} << false;
        QTest::newRow("just in front") << model::Vec3{2, -49.999999, 1} << true;
    }

    // A point behind the eye was once drawn mirrored through it, far off; it is left out and
    // cannot be picked where the mirror put it, while one just in front is drawn.
    void pointBehindTheEyeIsLeftOut() {
        QFETCH(model::Vec3, point);
        QFETCH(bool, drawn);
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        state.OrbitPoint[0] = point;
        // Where the eye would mirror it: its opposite's place, seen from the front.
        model::SceneState mirrored = state;
        mirrored.OrbitPoint[0] = {-point[0], -100 - point[1], -point[2]};
        Surface surface;
        view::drawPicture(mirrored, surface.box, kDefaultSwitches);
        const view::ScreenPoint mirror{mirrored.ScreenX[0], mirrored.ScreenY[0]};
        view::drawPicture(state, surface.box, kDefaultSwitches);
        const std::vector<DrawCall>& calls = surface.box.drawnSinceClear();
        QCOMPARE(circles(calls), drawn ? 48 : 47);
        QVERIFY(allFinite(calls));
        QCOMPARE(std::isnan(state.ScreenX[0]), !drawn);
        if (!drawn) {
            QVERIFY(std::isnan(state.ScreenY[0]));
            const auto picked = view::pointWithinReach(state, 7000, static_cast<float>(mirror.x),
                                                       static_cast<float>(mirror.y));
            QVERIFY(picked != std::optional<std::int16_t>(0));
        }
    }

    // Before the first orbit the layout may draw the zeroed scene: all on the centre, black.
    void zeroedSceneDrawsBlackOnTheCentre() {
        model::SceneState state;
        state.DegToRad = model::kDegToRad;
        Surface surface;
        view::drawPicture(state, surface.box, {0, false, true});
        const std::vector<DrawCall>& calls = surface.box.drawnSinceClear();
        QCOMPARE(calls.size(), std::size_t{96});
        for (const DrawCall& call : calls) {
            QCOMPARE(call.x1, 3500.0F);
            QCOMPARE(call.y1, 3500.0F);
            QCOMPARE(call.colour, call.kind == DrawCall::Kind::Circle ? 0 : kLineGrey);
        }
    }

    // A point in the eye has no position: it is neither drawn nor able to be picked.
    void pointAtDepthOfTheEyeIsLeftOut() {
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        state.OrbitPoint[5] = {1, -50, 1};
        state.OrbitPoint[7] = {0, -50, 0};
        Surface surface;
        view::drawPicture(state, surface.box, kDefaultSwitches);
        const std::vector<DrawCall>& calls = surface.box.drawnSinceClear();
        QCOMPARE(calls.size(), std::size_t{92});
        QVERIFY(allFinite(calls));
        QVERIFY(std::isnan(state.ScreenX[5]) && std::isnan(state.ScreenY[5]));
        QVERIFY(std::isnan(state.ScreenX[7]) && std::isnan(state.ScreenY[7]));
        COMPARE_EXACT(calls[10].x1, static_cast<float>(state.ScreenX[6]));
    }

    // Far-off positions are stored as computed but reach the painter limited, along the line.
    void farPositionsAreLimitedBeforeDrawing_data() {
        QTest::addColumn<model::Vec3>("point");
        QTest::newRow("huge x") << model::Vec3{1e300, 0, 1};
        QTest::newRow("huge x and z") << model::Vec3{1e300, 0, -3e299};
        QTest::newRow("beyond single precision") << model::Vec3{-1e39, 0, 2e38};
        QTest::newRow("close to the eye") << model::Vec3{1e290, -49.999999999, 1};
    }

    void farPositionsAreLimitedBeforeDrawing() {
        QFETCH(model::Vec3, point);
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        state.OrbitPoint[3] = point;
        Surface surface;
        view::drawPicture(state, surface.box, kDefaultSwitches);
        const std::vector<DrawCall>& calls = surface.box.drawnSinceClear();
        QCOMPARE(calls.size(), std::size_t{96});
        QVERIFY(allFinite(calls));
        const double storedX = state.ScreenX[3] - 3500;
        const double storedY = state.ScreenY[3] - 3500;
        QVERIFY(std::abs(storedX) > 1e7);
        const DrawCall& line = calls[7];
        QVERIFY(std::abs(line.x1) <= 1e6F && std::abs(line.y1) <= 1e6F);
        // The line keeps its direction toward the far point.
        const double drawnAngle = std::atan2(line.y1 - 3500.0, line.x1 - 3500.0);
        QVERIFY(std::abs(drawnAngle - std::atan2(storedY, storedX)) < 1e-6);
    }

    // A position that overflows to infinity is stored but never drawn.
    void infinitePositionIsNotDrawn() {
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        state.OrbitPoint[3] = {1e300, -49.999999999, 1};
        Surface surface;
        view::drawPicture(state, surface.box, kDefaultSwitches);
        QVERIFY(std::isinf(state.ScreenX[3]));
        QCOMPARE(surface.box.drawnSinceClear().size(), std::size_t{94});
        QVERIFY(allFinite(surface.box.drawnSinceClear()));
    }

    void circleOutlineIsRedOnTheImage() {
        model::SceneState state = sceneWithOrbit({2, 5, 1});
        Surface surface;
        surface.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(surface.window.widget()));
        view::drawPicture(state, surface.box, {-400, false, false});
        const QImage image = surface.box.picture();
        const double ratio = image.devicePixelRatio();
        const double cx = state.ScreenX[0] / 15 * ratio;
        const double cy = state.ScreenY[0] / 15 * ratio;
        const double r = 100.0 / 15 * ratio;
        int redOnRing = 0;
        for (int step = 0; step < 36; ++step) {
            const double angle = step * M_PI / 18;
            const QPoint at(static_cast<int>(std::lround(cx + r * std::cos(angle))),
                            static_cast<int>(std::lround(cy + r * std::sin(angle))));
            bool red = false;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    red = red || image.pixelColor(at + QPoint(dx, dy)) == QColor(255, 0, 0);
                }
            }
            redOnRing += red ? 1 : 0;
        }
        QCOMPARE(redOnRing, 36);
        // An outline, not a disc.
        QCOMPARE(image.pixelColor(QPoint(static_cast<int>(cx), static_cast<int>(cy))),
                 QColor(0, 0, 0));
    }
};

QTEST_MAIN(PictureTest)
#include "test_picture.moc"

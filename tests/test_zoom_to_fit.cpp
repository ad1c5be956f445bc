// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "scene_fixture.h"
#include "surface_fixture.h"
#include "view/picture.h"
#include "view/rotation.h"
#include "view/zoom_to_fit.h"

using ui::DrawCall;

namespace {

constexpr double kSide = 7000;
constexpr view::ZoomRange kBar{-1000, 100};
constexpr float kRadius = 100;

// What a picture at `zoom` shows of its circles.
struct Circles {
    int drawn = 0;
    int cut = 0;  // not wholly inside the picture
};

Circles circlesAt(model::SceneState& state, bool poles, int zoom) {
    Surface surface(kSide, kSide);
    view::drawPicture(state, surface.box, {static_cast<std::int16_t>(zoom), poles, false});
    Circles circles;
    for (const DrawCall& call : surface.box.drawnSinceClear()) {
        if (call.kind != DrawCall::Kind::Circle) {
            continue;
        }
        ++circles.drawn;
        const float side = static_cast<float>(kSide);
        if (call.x1 - kRadius < 0 || call.x1 + kRadius > side || call.y1 - kRadius < 0 ||
            call.y1 + kRadius > side) {
            ++circles.cut;
        }
    }
    return circles;
}

// Where the fit must end up besides: within the bar, or at one of its ends.
enum class Bound { Within, Top, Bottom };

}  // namespace

Q_DECLARE_METATYPE(Bound)

// The zoom that fits is the largest at which no circle drawn is cut by the picture's edge.
class ZoomToFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyCircleInsideAndOneStepMoreCutsOne_data() {
        QTest::addColumn<model::Vec3>("input");
        QTest::addColumn<bool>("poles");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<Bound>("bound");
        QTest::newRow("(8, 5, 1), cut at the first zoom")
            << model::Vec3{8, 5, 1} << false << "" << Bound::Within;
        QTest::newRow("(20, 50, 10), no circle at the first zoom")
            << model::Vec3{20, 50, 10} << false << "" << Bound::Within;
        QTest::newRow("(0.2, 0.5, 0.1), a blot at the first zoom")
            << model::Vec3{0.2, 0.5, 0.1} << false << "" << Bound::Within;
        QTest::newRow("(2, 5, 1) turned, with the poles")
            << model::Vec3{2, 5, 1} << true << "RRUUL" << Bound::Within;
        QTest::newRow("(100, 0, 0), points behind the eye left out")
            << model::Vec3{100, 0, 0} << false << "" << Bound::Within;
        QTest::newRow("near the eye, far out")
            << model::Vec3{49.99, 1e6, 1e6} << false << "" << Bound::Bottom;
        QTest::newRow("the origin, nothing to fit")
            << model::Vec3{0, 0, 0} << true << "" << Bound::Top;
    }

    // Every circle lies inside at the fit and one step more cuts one, the points behind the eye
    // left out; where nothing limits it, the top of the bar, and where nothing fits, the bottom.
    void everyCircleInsideAndOneStepMoreCutsOne() {
        QFETCH(model::Vec3, input);
        QFETCH(bool, poles);
        QFETCH(QString, turns);
        QFETCH(Bound, bound);
        model::SceneState state = sceneWithOrbit(input);
        for (const QChar letter : turns) {
            view::turnView(state, static_cast<std::int16_t>(QString("LRUD").indexOf(letter)));
        }
        const int fit = view::zoomToFit(state, poles, kSide, kSide, kBar);
        QVERIFY(fit >= kBar.minimum && fit <= kBar.maximum);
        const Circles fitted = circlesAt(state, poles, fit);
        QVERIFY(fitted.drawn > 0);
        switch (bound) {
            case Bound::Within:
                QCOMPARE(fitted.cut, 0);
                QVERIFY(fit < kBar.maximum);
                QVERIFY(circlesAt(state, poles, fit + 1).cut > 0);
                break;
            case Bound::Top:
                QCOMPARE(fit, kBar.maximum);
                QCOMPARE(fitted.cut, 0);
                break;
            case Bound::Bottom:
                QCOMPARE(fit, kBar.minimum);
                QVERIFY(fitted.cut > 0);
                break;
        }
    }

    // The pole points, shown, may be what limits the zoom.
    void polesCountOnlyWhenShown() {
        model::SceneState state = sceneWithOrbit({1, 1, 1});
        // A pole far out along x, which no operation's image matches.
        state.OrbitPoint[48] = {40, 0, 0};
        const int withoutPoles = view::zoomToFit(state, false, kSide, kSide, kBar);
        const int withPoles = view::zoomToFit(state, true, kSide, kSide, kBar);
        QVERIFY(withPoles < withoutPoles);
        QCOMPARE(circlesAt(state, true, withPoles).cut, 0);
    }
};

QTEST_MAIN(ZoomToFitTest)
#include "test_zoom_to_fit.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <cmath>

#include "model/groups/point_group_catalogue.h"
#include "model/scene_load.h"
#include "surface_fixture.h"
#include "ui/picture/draw_call.h"
#include "view/elements/element_drawing.h"
#include "view/stereogram/stereogram_elements.h"

using ui::DrawCall;

namespace {

// The picture of the design: 7000 twips square, at the first zoom, 2^(-400/100).
constexpr double kSide = 7000;
constexpr double kZoom = 0.0625;
constexpr double kDegToRad = 3.1415 / 180;
constexpr int kFirstZoom = -400;
// The design's leak of z into the horizontal, and its vertical image's shortfall.
constexpr double kCosZ = 4.632679487995776e-05;
constexpr double kSinZ = 0.999999998926914;
// Twips: a symbol's centre stands within this of its axis's end.
constexpr double kPlaceTolerance = 0.05;
constexpr model::ColourValue kHighlight = model::colourValue(48, 140, 198);

// Where the design's perspective puts a Cartesian point, worked out apart from the view's code.
QPointF designPlace(const model::Vec3& p) {
    const double f = 50 / (p[1] + 50);
    return {kSide * (0.5 + kZoom * f * (p[0] + kCosZ * p[2])),
            kSide * (0.5 - kZoom * f * kSinZ * p[2])};
}

QPointF centreOf(const QPolygonF& corners) {
    QPointF sum;
    for (const QPointF& p : corners) {
        sum += p;
    }
    return sum / static_cast<qreal>(corners.size());
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

struct Drawn {
    std::vector<DrawCall> lines;
    std::vector<DrawCall> discs;   // polygons that let through what lies beneath
    std::vector<DrawCall> opaque;  // the symbols' shapes and insets, the centre's circle
};

Drawn sortedCalls(const std::vector<DrawCall>& calls) {
    Drawn drawn;
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::Line) {
            drawn.lines.push_back(call);
        } else if (call.fillOpacity < 1) {
            drawn.discs.push_back(call);
        } else {
            drawn.opaque.push_back(call);
        }
    }
    return drawn;
}

struct Scene {
    const model::PointGroup* group;
    view::PictureElements elements;
    model::Vec3 vector;  // Cartesian
};

Scene sceneOf(const QString& groupName, const model::Vec3& input) {
    const model::PointGroup& group = model::findPointGroup(groupName.toStdString());
    return {&group, view::pictureElements(group, view::stereogram::stereogramElements(group)),
            group.family->cartesian(input)};
}

std::vector<DrawCall> draw(const Scene& scene, const view::ElementsDrawn& drawn) {
    Surface surface(kSide, kSide);
    const view::Projection projection(kDegToRad, kFirstZoom, kSide, kSide);
    view::drawElements(scene.elements, drawn, view::Axes{}, projection, {kSide / 2, kSide / 2},
                       surface.box);
    return surface.box.drawnSinceClear();
}

int seitzEntry(const model::PointGroup& group, const char* seitz) {
    for (const int entry : group.members) {
        if (group.family->facts(entry).seitz == seitz) {
            return entry;
        }
    }
    return -1;
}

}  // namespace

// The symmetry elements as the picture draws them, unturned, on the design's picture.
class PictureElementsTest : public QObject {
    Q_OBJECT

private slots:
    // 4/mmm: 4/m along z, 2/m along x, y and the diagonals, five mirrors, the centre;
    // 6/mmm: 6/m along c, 2/m along the six directions in the plane, seven mirrors, the centre.
    // An axis that reaches past the eye, 50 in front, is cut there and has no symbol at that
    // end; a disc that does is cut along the same depth.
    void elementsOfTheHolohedries_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QList<double>>("vector");
        QTest::addColumn<int>("axes");
        QTest::addColumn<int>("mirrors");
        QTest::addColumn<int>("symbols");
        QTest::newRow("4/mmm") << "4/mmm" << QList<double>{2, 5, 1} << 5 << 5 << 10;
        QTest::newRow("6/mmm") << "6/mmm" << QList<double>{2, 5, 1} << 7 << 7 << 14;
        QTest::newRow("4/mmm, its y axis and diagonals reaching the eye")
            << "4/mmm" << QList<double>{0, 60, 0} << 5 << 5 << 7;
    }

    void elementsOfTheHolohedries() {
        QFETCH(QString, group);
        QFETCH(QList<double>, vector);
        QFETCH(int, axes);
        QFETCH(int, mirrors);
        QFETCH(int, symbols);
        const Scene scene = sceneOf(group, {vector[0], vector[1], vector[2]});
        QCOMPARE(static_cast<int>(scene.elements.axes.size()), axes);
        QCOMPARE(static_cast<int>(scene.elements.mirrorNormals.size()), mirrors);
        QVERIFY(scene.elements.centre);

        const double radius = std::hypot(scene.vector[0], scene.vector[1], scene.vector[2]);
        const Drawn drawn = sortedCalls(draw(scene, {radius, {}, kHighlight, true}));
        QCOMPARE(static_cast<int>(drawn.discs.size()), mirrors);
        // Each axis a line from each end to the centre.
        QCOMPARE(static_cast<int>(drawn.lines.size()), 2 * axes);
        // Every symbol here has a small open circle inside; and the centre's circle.
        QCOMPARE(static_cast<int>(drawn.opaque.size()), 2 * symbols + 1);

        const QPointF centre(kSide / 2, kSide / 2);
        int ends = 0;
        for (const view::ElementAxis& axis : scene.elements.axes) {
            for (const double sign : {1.0, -1.0}) {
                const double reach = sign * view::kAxisReach * radius;
                const model::Vec3 end{reach * axis.direction[0], reach * axis.direction[1],
                                      reach * axis.direction[2]};
                const auto line =
                    std::find_if(drawn.lines.begin(), drawn.lines.end(), [&](const DrawCall& l) {
                        return distance({l.x1, l.y1}, designPlace(end)) < kPlaceTolerance;
                    });
                // Cut at the eye, the line still runs to the centre, without a symbol.
                if (end[1] <= -50) {
                    continue;
                }
                QVERIFY2(line != drawn.lines.end(), qPrintable(QString::number(reach)));
                QCOMPARE(QPointF(line->x2, line->y2), centre);
                // The shape, then its inset, both about the end.
                ++ends;
                QVERIFY(
                    std::count_if(drawn.opaque.begin(), drawn.opaque.end(), [&](const DrawCall& p) {
                        return distance(centreOf(p.corners), designPlace(end)) < kPlaceTolerance;
                    }) >= 2);
            }
        }
        QCOMPARE(ends, symbols);
        for (const DrawCall& line : drawn.lines) {
            QVERIFY(std::isfinite(line.x1) && std::isfinite(line.y1));
        }
        for (const DrawCall& disc : drawn.discs) {
            for (const QPointF& corner : disc.corners) {
                QVERIFY(std::isfinite(corner.x()) && std::isfinite(corner.y()));
            }
        }
    }

    // Where the Tables' directions land: 4/mmm's z axis straight up and down, 6/mmm's a1 along
    // x, [120] along the depth, seen end on.
    void endsProject_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QList<double>>("direction");  // Cartesian, unit
        QTest::addColumn<QPointF>("farEnd");           // the end at +direction
        const double r4 = view::kAxisReach * std::sqrt(30.0);
        const double r6 = view::kAxisReach * std::sqrt(20.0);
        QTest::newRow("4/mmm, 4 along z")
            << "4/mmm" << QList<double>{0, 0, 1}
            << QPointF(3500 + kSide * kZoom * kCosZ * r4, 3500 - kSide * kZoom * kSinZ * r4);
        QTest::newRow("6/mmm, 2 along a1")
            << "6/mmm" << QList<double>{1, 0, 0} << QPointF(3500 + kSide * kZoom * r6, 3500);
        QTest::newRow("6/mmm, 2 along [120], end on")
            << "6/mmm" << QList<double>{0, 1, 0} << QPointF(3500, 3500);
    }

    void endsProject() {
        QFETCH(QString, group);
        QFETCH(QList<double>, direction);
        QFETCH(QPointF, farEnd);
        const Scene scene = sceneOf(group, {2, 5, 1});
        const auto axis = std::find_if(scene.elements.axes.begin(), scene.elements.axes.end(),
                                       [&](const auto& a) {
                                           return std::abs(std::abs(a.direction[0] * direction[0] +
                                                                    a.direction[1] * direction[1] +
                                                                    a.direction[2] * direction[2]) -
                                                           1) < 1e-12;
                                       });
        QVERIFY(axis != scene.elements.axes.end());
        view::PictureElements alone = scene.elements;
        alone.axes = {{{direction[0], direction[1], direction[2]}, axis->look}};
        const double radius = std::hypot(scene.vector[0], scene.vector[1], scene.vector[2]);
        const std::vector<DrawCall> calls =
            draw({scene.group, alone, scene.vector}, {radius, {}, kHighlight, true});
        const Drawn drawn = sortedCalls(calls);
        QCOMPARE(drawn.lines.size(), std::size_t{2});
        QVERIFY(distance({drawn.lines[0].x1, drawn.lines[0].y1}, farEnd) < kPlaceTolerance);
        // The symbol faces the eye at one size whatever its depth: the far end's and the near
        // end's are the same shape.
        const QRectF far = drawn.opaque[0].corners.boundingRect();
        const QRectF near = drawn.opaque[2].corners.boundingRect();
        QVERIFY(std::abs(far.width() - near.width()) < kPlaceTolerance);
        QVERIFY(std::abs(far.height() - near.height()) < kPlaceTolerance);
    }

    // The inspected operation's element in the highlight colour, over the others: its mirror's
    // disc, its axis with both symbols, or the centre; the identity lights none. Drawn alone,
    // as while a play goes on with the elements hidden, only the lit one is drawn.
    void litElement_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("seitz");
        QTest::addColumn<int>("litLines");
        QTest::addColumn<int>("litDiscs");
        QTest::addColumn<int>("litOpaque");
        QTest::newRow("4+ lights the 4-fold axis") << "4/mmm"
                                                   << "4+_001" << 2 << 0 << 4;
        QTest::newRow("-4- lights the same axis") << "4/mmm"
                                                  << "-4-_001" << 2 << 0 << 4;
        QTest::newRow("2 along [110] lights its axis") << "4/mmm"
                                                       << "2_110" << 2 << 0 << 4;
        QTest::newRow("m x,y,0 lights its disc") << "4/mmm"
                                                 << "m_001" << 0 << 1 << 0;
        QTest::newRow("-1 lights the centre") << "4/mmm"
                                              << "-1" << 0 << 0 << 1;
        QTest::newRow("the identity lights nothing") << "4/mmm"
                                                     << "1" << 0 << 0 << 0;
        QTest::newRow("6/mmm: 6+ lights the 6-fold axis") << "6/mmm"
                                                          << "6+_001" << 2 << 0 << 4;
        QTest::newRow("6/mmm: -6+ lights the same axis") << "6/mmm"
                                                         << "-6+_001" << 2 << 0 << 4;
        QTest::newRow("6/mmm: 2 along [210] lights its axis") << "6/mmm"
                                                              << "2_210" << 2 << 0 << 4;
        QTest::newRow("6/mmm: m x,x,z lights its disc") << "6/mmm"
                                                        << "m_1-10" << 0 << 1 << 0;
        QTest::newRow("6/mmm: -1 lights the centre") << "6/mmm"
                                                     << "-1" << 0 << 0 << 1;
    }

    void litElement() {
        QFETCH(QString, group);
        QFETCH(QString, seitz);
        QFETCH(int, litLines);
        QFETCH(int, litDiscs);
        QFETCH(int, litOpaque);
        const Scene scene = sceneOf(group, {2, 5, 1});
        const view::stereogram::ElementRef lit = view::elementOfEntry(
            scene.elements, *scene.group, seitzEntry(*scene.group, seitz.toLatin1().constData()));
        for (const bool all : {true, false}) {
            const std::vector<DrawCall> calls = draw(scene, {1, lit, kHighlight, all});
            const auto litFrom = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) {
                return c.colour == kHighlight;
            });
            // After every dim element, and the only ones drawn alone.
            QVERIFY(std::all_of(litFrom, calls.end(),
                                [](const DrawCall& c) { return c.colour == kHighlight; }));
            const Drawn drawn = sortedCalls(std::vector<DrawCall>(litFrom, calls.end()));
            QCOMPARE(static_cast<int>(drawn.lines.size()), litLines);
            QCOMPARE(static_cast<int>(drawn.discs.size()), litDiscs);
            QCOMPARE(static_cast<int>(drawn.opaque.size()), litOpaque);
            if (!all) {
                QCOMPARE(litFrom, calls.begin());
            }
        }
    }
};

QTEST_MAIN(PictureElementsTest)
#include "test_picture_elements.moc"

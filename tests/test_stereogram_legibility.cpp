// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>

#include "contrast.h"
#include "point_group_fixture.h"
#include "scene_fixture.h"
#include "stereogram_fixture.h"
#include "ui/stereogram/stereogram_drawing.h"
#include "ui/stereogram/stereogram_window.h"
#include "ui/stereogram/vector_label.h"
#include "ui/toolkit/qt_colour.h"

using model::Vec3;

Q_DECLARE_METATYPE(Vec3)

namespace {

// Device pixels to a logical one: enough for the clearance round a mark to be pixels wide.
constexpr double kScale = 4;
// The window's side for a look at the lit element, in logical pixels: large enough for the
// clearance round a mark to be pixels wide.
constexpr int kWindowSide = 1200;
// Directions round a mark in which what surrounds it is looked at.
constexpr int kRays = 16;
// How far out from a mark a ray looks, past any symbol grown round it, as a fraction of the
// primitive's radius.
constexpr double kRayLength = 0.2;
// The paper that shows a symbol open round an image, as a fraction of the primitive's radius:
// well over the 0.006 a mark keeps clear round itself on a filled symbol.
constexpr double kOpenPaper = 0.01;
// The room the label keeps from everything else drawn, as a fraction of the primitive's radius.
constexpr double kLabelRoom = 0.01;
using fixture::kVisibleContrast;

// mm2 with its 2-fold axis along [110]: the mirrors normal to [001] and [1-10].
constexpr model::ExactMatrix kMirrorXY{0, 1, 0, 1, 0, 0, 0, 0, 1};

const model::PointGroup& groupNamed(const QString& name) {
    if (name == "mm2[110]") {
        const std::array<model::ExactMatrix, 2> generators{fixture::kMirrorZ, kMirrorXY};
        static const model::PointGroup& diagonal =
            fixture::groupOf(fixture::closure(generators), "mm2[110]");
        return diagonal;
    }
    return fixture::pointGroup(name.toStdString());
}

struct Stereogram {
    Stereogram(const QString& group, const Vec3& vector, const ui::StereogramLook& look = {})
        : look(look) {
        content.setGroup(fixture::groupFromTable(loadedScene(), groupNamed(group)));
        content.setVector(vector);
    }
    QImage raster() const { return ui::stereogramDrawing(content, look).raster(kScale); }
    // The frame in logical pixels, and in the raster's device pixels.
    ui::StereogramFrame frame() const {
        const double side = ui::twipsToPixels(ui::kStereogramSideTwips);
        return ui::frameIn(QRectF(0, 0, side, side));
    }
    ui::StereogramFrame deviceFrame() const {
        return {frame().centre * kScale, frame().radius * kScale};
    }

    ui::StereogramContent content;
    ui::StereogramLook look;
};

double contrastWithWhite(const QColor& colour) {
    return fixture::contrast(colour, Qt::white);
}

// A pixel is drawn on, paper, or the smoothing between.
enum class Shade { Drawn, Paper, Between };

Shade shadeAt(const QImage& image, QPoint at) {
    const QColor c = image.pixelColor(at);
    if (std::min({c.red(), c.green(), c.blue()}) > fixture::kPaperAbove) {
        return Shade::Paper;
    }
    return contrastWithWhite(c) >= kVisibleContrast / 2 ? Shade::Drawn : Shade::Between;
}

struct Run {
    Shade shade;
    int pixels;
};

// The runs of drawing and paper met going out from `from` in the direction, the smoothing
// between them left out.
std::vector<Run> runsAlong(const QImage& image, QPointF from, double angle, double length) {
    std::vector<Run> runs;
    const QPointF step(std::cos(angle), std::sin(angle));
    for (int k = 0; k <= static_cast<int>(length); ++k) {
        const Shade shade = shadeAt(image, (from + k * step).toPoint());
        if (shade == Shade::Between) {
            continue;
        }
        if (runs.empty() || runs.back().shade != shade) {
            runs.push_back({shade, 0});
        }
        ++runs.back().pixels;
    }
    return runs;
}

QString shown(const std::vector<Run>& runs) {
    QStringList parts;
    for (const Run& run : runs) {
        parts
            << QString("%1 %2").arg(run.shade == Shade::Drawn ? "drawn" : "paper").arg(run.pixels);
    }
    return parts.join(", ");
}

bool hasPartnerAcrossThePlane(const std::vector<model::ExactMatrix>& group, const Vec3& v,
                              const Vec3& w) {
    const Vec3 folded{w[0], w[1], -w[2]};
    return w[2] != 0 && std::any_of(group.begin(), group.end(), [&](const model::ExactMatrix& m) {
               return fixture::image(m, v) == folded;
           });
}

// What a mark is made of from its centre out: a dot, an open circle with paper inside, or a dot
// inside an open circle.
std::vector<Shade> markFromCentre(bool above, bool partner) {
    if (partner) {
        return {Shade::Drawn, Shade::Paper, Shade::Drawn};
    }
    return above ? std::vector<Shade>{Shade::Drawn}
                 : std::vector<Shade>{Shade::Paper, Shade::Drawn};
}

bool drawnIn(const QImage& image, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (shadeAt(image, {x, y}) == Shade::Drawn) {
                return true;
            }
        }
    }
    return false;
}

// Whether every pixel of the box drawn on in `image` is drawn on in `alone` too.
bool onlyWhatIsAlone(const QImage& image, const QImage& alone, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (shadeAt(image, {x, y}) != Shade::Paper && shadeAt(alone, {x, y}) == Shade::Paper) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// What a learner must be able to read in the stereogram: every image above the symbols and lines
// beneath it, with the symbol still itself; the label "0" in the clear; the colours of the sign
// patterns on white; and the zero vector said in words.
class StereogramLegibilityTest : public QObject {
    Q_OBJECT

private slots:
    void imagesStayAboveTheElements_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("vector");
        QTest::addColumn<bool>("onSymbols");
        // The symbols beneath are open round the image: an open circle in them, or no fill.
        QTest::addColumn<bool>("openRound");
        QTest::newRow("4/mmm 1 1 0: dots on the diagonals' 2/m")
            << "4/mmm" << Vec3{1, 1, 0} << true << true;
        QTest::newRow("m-3m 0 0 1: on the 4/m squares") << "m-3m" << Vec3{0, 0, 1} << true << true;
        QTest::newRow("-43m 1 1 1: dots and open circles on the 3-fold triangles")
            << "-43m" << Vec3{1, 1, 1} << true << false;
        QTest::newRow("m-3m 1 1 0: on the 2/m lenses") << "m-3m" << Vec3{1, 1, 0} << true << true;
        QTest::newRow("m-3m 0 1 1: on the 2/m lenses") << "m-3m" << Vec3{0, 1, 1} << true << true;
        QTest::newRow("m-3m 1 1 1: on the -3 triangles") << "m-3m" << Vec3{1, 1, 1} << true << true;
        QTest::newRow("mm2[110] 1 1 0: a dot on a 2-fold lens")
            << "mm2[110]" << Vec3{1, 1, 0} << true << false;
        QTest::newRow("-4 0 0 1: a dot in a circle on the -4 square")
            << "-4" << Vec3{0, 0, 1} << true << true;
        QTest::newRow("-1 0 0 1: a dot in a circle on the centre of inversion")
            << "-1" << Vec3{0, 0, 1} << true << true;
        QTest::newRow("4/mmm 1 0 1: on the mirrors' lines")
            << "4/mmm" << Vec3{1, 0, 1} << false << false;
    }

    // Each image is drawn whole where the Tables project it, with paper all round it; an image on
    // a symbol has the symbol all round that paper, and only a symbol open round it (with an open
    // circle inside, or unfilled) shows paper wider than the image's own clearance, so that 2/m
    // still reads apart from 2.
    void imagesStayAboveTheElements() {
        QFETCH(QString, group);
        QFETCH(Vec3, vector);
        QFETCH(bool, onSymbols);
        QFETCH(bool, openRound);
        const Stereogram stereogram(group, vector);
        const QImage image = stereogram.raster();
        const ui::StereogramFrame frame = stereogram.deviceFrame();
        const std::vector<model::ExactMatrix> operations = fixture::operationsOf(groupNamed(group));
        for (const model::ExactMatrix& op : operations) {
            const Vec3 w = fixture::image(op, vector);
            const QPointF at = fixture::placeOf(frame, w);
            std::vector<Shade> expected =
                markFromCentre(w[2] >= 0, hasPartnerAcrossThePlane(operations, vector, w));
            const std::size_t paper = expected.size();
            expected.push_back(Shade::Paper);
            if (onSymbols) {
                expected.push_back(Shade::Drawn);
            }
            int widestPaper = 0;
            for (int k = 0; k < kRays; ++k) {
                const double angle = 2 * M_PI * k / kRays;
                const std::vector<Run> runs = runsAlong(image, at, angle, frame.length(kRayLength));
                const QString where = QString("image (%1, %2, %3), toward %4 degrees: %5")
                                          .arg(w[0])
                                          .arg(w[1])
                                          .arg(w[2])
                                          .arg(360 * k / kRays)
                                          .arg(shown(runs));
                QVERIFY2(runs.size() >= expected.size(), qPrintable(where));
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    QVERIFY2(runs[i].shade == expected[i], qPrintable(where));
                }
                widestPaper = std::max(widestPaper, runs[paper].pixels);
            }
            if (onSymbols) {
                QVERIFY2((widestPaper >= frame.length(kOpenPaper)) == openRound,
                         qPrintable(QString("image (%1, %2, %3): paper %4 pixels wide round it")
                                        .arg(w[0])
                                        .arg(w[1])
                                        .arg(w[2])
                                        .arg(widestPaper)));
            }
        }
    }

    // In the window, the image on the lit element stays above it: under m-3m the vector (0, 0, 1)
    // stands on the 4/m square at the centre, lit for the 4-fold rotation.
    void imagesStayAboveTheLitElement() {
        const model::PointGroup& group = groupNamed("m-3m");
        const std::vector<model::ExactMatrix> operations = fixture::operationsOf(group);
        ui::StereogramWindow window(nullptr);
        window.setGroup(fixture::groupFromTable(loadedScene(), group));
        window.setVector({0, 0, 1});
        window.resize(kWindowSide, kWindowSide);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto rotation = std::find(operations.begin(), operations.end(), fixture::kFourPlusZ);
        const int entry = window.content().entries()[rotation - operations.begin()];
        window.showInspected(entry);
        QVERIFY(window.view().highlight().has_value());
        const QImage image = fixture::onScreen(window.view());
        const ui::StereogramFrame& frame = window.view().frame();
        const std::vector<Shade> expected{Shade::Drawn, Shade::Paper, Shade::Drawn, Shade::Paper,
                                          Shade::Drawn};
        for (int k = 0; k < kRays; ++k) {
            const std::vector<Run> runs =
                runsAlong(image, frame.centre, 2 * M_PI * k / kRays, frame.length(kRayLength));
            QVERIFY2(runs.size() >= expected.size(), qPrintable(shown(runs)));
            for (std::size_t i = 0; i < expected.size(); ++i) {
                QVERIFY2(runs[i].shade == expected[i], qPrintable(shown(runs)));
            }
        }
    }

    void labelStandsInTheClear_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("vector");
        QTest::newRow("4/mmm 1 1 0: on the primitive, on a lens") << "4/mmm" << Vec3{1, 1, 0};
        QTest::newRow("m-3m 1 0 0: on the primitive, on a square") << "m-3m" << Vec3{1, 0, 0};
        QTest::newRow("m-3m 0 0 1: at the centre, on a square") << "m-3m" << Vec3{0, 0, 1};
        QTest::newRow("mm2 0 1 0: on the primitive, at a mirror's end") << "mm2" << Vec3{0, 1, 0};
        QTest::newRow("m-3m 2 5 1: among 48 images") << "m-3m" << Vec3{2, 5, 1};
    }

    // The label "0" is drawn whole inside the paper, nothing else is drawn where it stands or
    // round it, and it is nearer the vector's own image than any other place's.
    void labelStandsInTheClear() {
        QFETCH(QString, group);
        QFETCH(Vec3, vector);
        const Stereogram stereogram(group, vector);
        const QImage image = stereogram.raster();
        const ui::StereogramFrame frame = stereogram.frame();
        const std::optional<ui::VectorLabel> label =
            ui::vectorLabel(frame, stereogram.content, stereogram.look);
        QVERIFY(label.has_value());
        QImage alone(image.size(), QImage::Format_RGB32);
        alone.setDevicePixelRatio(kScale);
        alone.fill(Qt::white);
        {
            QPainter painter(&alone);
            painter.setFont(label->font);
            painter.setPen(Qt::black);
            painter.drawText(label->baseline, label->text);
        }
        auto onDevice = [](const QRectF& r) {
            return QRectF(r.topLeft() * kScale, r.size() * kScale).toAlignedRect();
        };
        const qreal room = frame.length(kLabelRoom);
        QVERIFY(image.rect().contains(onDevice(label->box)));
        const QRect around =
            onDevice(label->box.adjusted(-room, -room, room, room)).intersected(image.rect());
        QVERIFY(drawnIn(alone, around));
        QVERIFY(onlyWhatIsAlone(image, alone, around));

        const QPointF centre = label->box.center();
        auto distance = [&](const Vec3& w) {
            const QPointF d = fixture::placeOf(frame, w) - centre;
            return std::hypot(d.x(), d.y());
        };
        for (const model::ExactMatrix& op : fixture::operationsOf(groupNamed(group))) {
            const Vec3 w = fixture::image(op, vector);
            const bool samePlace =
                w[0] == vector[0] && w[1] == vector[1] && std::abs(w[2]) == std::abs(vector[2]);
            if (!samePlace) {
                QVERIFY2(distance(vector) < distance(w),
                         qPrintable(QString("the image (%1, %2, %3) is nearer the label")
                                        .arg(w[0])
                                        .arg(w[1])
                                        .arg(w[2])));
            }
        }
    }

    void colouredMarksReadOnWhite_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("m-3m: dots inside circles, all eight colours") << "m-3m";
        QTest::newRow("432: dots and open circles apart") << "432";
    }

    // Coloured by sign pattern, each mark keeps an edge of 3:1 or more against the white paper
    // all round, and still shows its colour.
    void colouredMarksReadOnWhite() {
        QFETCH(QString, group);
        const Vec3 vector{2, 5, 1};
        const Stereogram stereogram(group, vector, {true, true});
        const QImage image = stereogram.raster();
        const ui::StereogramFrame frame = stereogram.deviceFrame();
        const std::vector<model::ExactMatrix> operations = fixture::operationsOf(groupNamed(group));
        const ui::StereogramGroup& shownGroup = stereogram.content.group();
        for (std::size_t i = 0; i < operations.size(); ++i) {
            const Vec3 w = fixture::image(operations[i], vector);
            const QPointF at = fixture::placeOf(frame, w);
            const bool partner = hasPartnerAcrossThePlane(operations, vector, w);
            const double radius =
                w[2] > 0 ? (partner ? ui::kInnerDotRadius : ui::kDotRadius) : ui::kRingRadius;
            const QString where = QString("image (%1, %2, %3)").arg(w[0]).arg(w[1]).arg(w[2]);
            constexpr int kSamples = 32;
            for (int k = 0; k < kSamples; ++k) {
                const double angle = 2 * M_PI * k / kSamples;
                const QPointF on =
                    at + frame.length(radius) * QPointF(std::cos(angle), std::sin(angle));
                double best = 1;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        best = std::max(best, contrastWithWhite(
                                                  image.pixelColor(on.toPoint() + QPoint(dx, dy))));
                    }
                }
                QVERIFY2(best >= kVisibleContrast,
                         qPrintable(where + QString(": contrast %1").arg(best)));
            }
            // Its colour: the dot's middle, or the band just inside the circle's edge.
            const QColor colour = ui::toQColor(shownGroup.colours[i]);
            const QPointF sample =
                w[2] > 0 ? at : at + QPointF(frame.length(ui::kRingRadius * 0.75), 0);
            const QColor seen = image.pixelColor(sample.toPoint());
            QVERIFY2(std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                             std::abs(seen.blue() - colour.blue()) <
                         60,
                     qPrintable(where + " shows " + seen.name() + " for " + colour.name()));
        }
    }

    // For the zero vector the stereogram says in words where its images are, in the paper's
    // corner outside the primitive; the screen reader hears it too.
    void zeroVectorIsSaid() {
        const Stereogram stereogram("m-3m", {0, 0, 0});
        QTemporaryDir folder;
        const QString path = folder.filePath("zero.svg");
        QVERIFY(!ui::writePicture(ui::stereogramDrawing(stereogram.content, stereogram.look),
                                  path.toStdString()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&file);
        QStringList words;
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::StartElement &&
                svg.name() == QLatin1String("text")) {
                words << svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            }
        }
        QCOMPARE(words.join(' '), QString("Every image is the centre."));

        const QImage image = stereogram.raster();
        const ui::StereogramFrame frame = stereogram.deviceFrame();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPointF d = (QPointF(x, y) - frame.centre) / frame.radius;
                if (std::hypot(d.x(), d.y()) > 1.1 && fixture::inkAt(image, QPointF(x, y))) {
                    QVERIFY2(d.x() < 0 && d.y() > 0,
                             qPrintable(QString("ink at (%1, %2)").arg(x).arg(y)));
                    ++inked;
                }
            }
        }
        QVERIFY(inked > 0);
        QVERIFY(QString::fromStdString(stereogram.content.description())
                    .startsWith("m-3m: the vector is zero, and every image is the centre;"));
    }
};

QTEST_MAIN(StereogramLegibilityTest)
#include "test_stereogram_legibility.moc"

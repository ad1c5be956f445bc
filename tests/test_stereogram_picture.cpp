// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "point_group_fixture.h"
#include "scene_fixture.h"
#include "stereogram_fixture.h"
#include "ui/stereogram/stereogram_drawing.h"
#include "ui/stereogram/stereogram_window.h"

namespace {

const model::Vec3 kVector{2, 5, 1};

// The shown stereogram of the vector under the fixture's group, at one device pixel a pixel.
struct ShownStereogram {
    explicit ShownStereogram(const std::string& groupName) {
        window.setGroup(fixture::groupFromTable(loadedScene(), fixture::pointGroup(groupName)));
        window.setVector(kVector);
        window.show();
    }
    QImage image() const { return fixture::onScreen(window.view()); }

    ui::StereogramWindow window{nullptr};
};

}  // namespace

class StereogramPictureTest : public QObject {
    Q_OBJECT

private slots:
    void marksStandWhereTheImagesProject_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("m-3m: a dot inside a circle at each of 24 places") << "m-3m";
        QTest::newRow("4/mmm: the same at 8 places") << "4/mmm";
        QTest::newRow("mm2: four dots above") << "mm2";
        QTest::newRow("-4: dots and circles by turns") << "-4";
        QTest::newRow("2/m along y: one of each by the axis") << "2/m";
    }

    // An image above the plane is a dot and one below an open circle, each where the Tables
    // project it; a place with only one of them has nothing of the other.
    void marksStandWhereTheImagesProject() {
        QFETCH(QString, group);
        ShownStereogram shown(group.toStdString());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        const QImage image = shown.image();
        const ui::StereogramFrame& frame = shown.window.view().frame();
        const double ringRadius = frame.length(ui::kRingRadius);
        const std::vector<model::ExactMatrix> operations =
            fixture::operationsOf(fixture::pointGroup(group.toStdString()));
        for (const model::ExactMatrix& op : operations) {
            const model::Vec3 w = fixture::image(op, kVector);
            const model::Vec3 folded{w[0], w[1], -w[2]};
            const bool partner = std::any_of(operations.begin(), operations.end(),
                                             [&](const model::ExactMatrix& other) {
                                                 return fixture::image(other, kVector) == folded;
                                             });
            const QPointF at = fixture::placeOf(frame, w);
            const QString where = QString("image (%1, %2, %3)").arg(w[0]).arg(w[1]).arg(w[2]);
            const bool above = w[2] > 0;
            QVERIFY2(above || partner ? fixture::inkAt(image, at) : fixture::paperAt(image, at),
                     qPrintable(where + " at the centre of its mark"));
            QVERIFY2(fixture::inkRingAt(image, at, ringRadius) == (!above || partner),
                     qPrintable(where + " on the ring of its mark"));
        }
        QCOMPARE(shown.window.windowTitle(), "Stereogram: " + group);
    }

    // The SVG is a drawing: circles for the open circles, paths for the rest, the label as text,
    // and no embedded image; 4 inches square.
    void svgIsVectorGraphics() {
        const ShownStereogram shown("m-3m");
        QTemporaryDir folder;
        const QString path = folder.filePath("stereogram.svg");
        const auto failure = ui::writePicture(
            ui::stereogramDrawing(shown.window.content(), shown.window.look()), path.toStdString());
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        QVERIFY(QSvgRenderer(path).isValid());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&file);
        QMap<QString, int> elements;
        QStringList texts;
        QString width;
        while (!svg.atEnd()) {
            if (svg.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            ++elements[svg.name().toString()];
            if (svg.name() == QLatin1String("svg")) {
                width = svg.attributes().value("width").toString();
            } else if (svg.name() == QLatin1String("text")) {
                texts << svg.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QCOMPARE(width, "101.6mm");
        QVERIFY(elements.value("circle") + elements.value("ellipse") >= 24);
        QVERIFY(elements.value("path") > 0);
        QCOMPARE(elements.value("image"), 0);
        QCOMPARE(texts, QStringList{"0"});
    }

    // A group that is not a point group is refused by name, and the stereogram stays as it was.
    void refusesWhatIsNoPointGroup() {
        ShownStereogram shown("4/mmm");
        ui::StereogramGroup broken = shown.window.content().group();
        broken.colours.pop_back();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, shown.window.setGroup(broken));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, shown.window.setGroup({}));
        QCOMPARE(shown.window.content().group().group->name, std::string("4/mmm"));
        QCOMPARE(shown.window.windowTitle(), QString("Stereogram: 4/mmm"));
    }
};

QTEST_MAIN(StereogramPictureTest)
#include "test_stereogram_picture.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "form_fixture.h"
#include "point_group_fixture.h"
#include "stereogram_fixture.h"
#include "view/inspection.h"
#include "view/point_readout.h"

namespace {

// Page places, in fractions of the primitive's radius: inside the square of 4/m at the centre
// but outside its small circle; on that circle; on the horizontal diameter, the trace of the
// mirror normal to x, away from every symbol and mark.
const view::stereogram::PagePoint kInTheCentreSquare{0.04, 0};
const view::stereogram::PagePoint kOnTheCentreCircle{0.02, 0};
const view::stereogram::PagePoint kOnTheMirrorX{0.6, 0};
// As far as any symbol at the centre reaches, as a fraction of the primitive's radius.
constexpr double kCentreSymbolReach = 0.1;
// How near a pixel's channels must be to a colour to count as it, smoothing aside.
constexpr int kColourTolerance = 40;

ui::StereogramWindow& openStereogram(ui::Form1& form) {
    form.ShowStereogramMNU().setChecked(true);
    return *form.stereogramWindow();
}

int entryOf(const ui::Form1& form, const model::ExactMatrix& matrix) {
    for (int entry = 0; entry < kCubicFirstPole; ++entry) {
        if (model::wholeMatrix(form.sceneState().OpMatrix[entry]) == matrix) {
            return entry;
        }
    }
    return -1;
}

model::Vec3 imageOf(const ui::Form1& form, int entry) {
    return fixture::image(*model::wholeMatrix(form.sceneState().OpMatrix[entry]),
                          form.sceneState().InVec);
}

QPointF placeOf(const ui::StereogramWindow& stereogram, const model::Vec3& w) {
    return fixture::placeOf(stereogram.view().frame(), w);
}

QPointF pageAt(const ui::StereogramWindow& stereogram, const view::stereogram::PagePoint& p) {
    return stereogram.view().frame().at(p);
}

bool colourNear(const QImage& image, QPointF at, const QColor& colour) {
    const QColor shown = image.pixelColor(at.toPoint());
    return std::abs(shown.red() - colour.red()) < kColourTolerance &&
           std::abs(shown.green() - colour.green()) < kColourTolerance &&
           std::abs(shown.blue() - colour.blue()) < kColourTolerance;
}

// Whether the mark of the image is drawn in the colour: its dot above the plane, its circle
// below.
bool imageInColour(const QImage& image, const ui::StereogramWindow& stereogram,
                   const model::Vec3& w, const QColor& colour) {
    const QPointF at = placeOf(stereogram, w);
    if (w[2] > 0) {
        return colourNear(image, at, colour);
    }
    const double radius = stereogram.view().frame().length(ui::kRingRadius);
    return colourNear(image, at + QPointF(radius, 0), colour) ||
           colourNear(image, at - QPointF(radius, 0), colour);
}

QColor highlightOf(const ui::StereogramWindow& stereogram) {
    return stereogram.view().palette().color(QPalette::Highlight);
}

QImage shown(const ui::StereogramWindow& stereogram) {
    return fixture::onScreen(stereogram.view());
}

QStringList boxesFor(const ui::Form1& form, int entry) {
    const view::Inspection inspection =
        view::inspectEntry(form.sceneState(), static_cast<std::int16_t>(entry));
    QStringList texts;
    for (const std::string& text : inspection.matrixTexts) {
        texts << QString::fromStdString(text);
    }
    for (const std::string& text : inspection.imageTexts) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

// The lowest entry whose image shares the entry's place: its own, or the one across the plane.
int lowestAtPlaceOf(const ui::Form1& form, int entry) {
    const model::Vec3 w = imageOf(form, entry);
    for (int other = 0; other < kCubicFirstPole; ++other) {
        const model::Vec3 v = imageOf(form, other);
        if (v[0] == w[0] && v[1] == w[1] && std::abs(v[2]) == std::abs(w[2])) {
            return other;
        }
    }
    return entry;
}

}  // namespace

// The stereogram's window beside the main one: opened and closed, linked with its inspection,
// following its changes, with its own menu.
class StereogramWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    // Ctrl+T opens it beside the main window, named for its group, and closing it leaves the
    // program's window open with the check item unchecked; "Exit" closes both.
    void opensBesideAndClosesAlone() {
        QCOMPARE(form_->stereogramWindow(), nullptr);
        QVERIFY(activate(*form_));
        QTest::keyClick(form_->window().widget(), Qt::Key_T, Qt::ControlModifier);
        ui::StereogramWindow* stereogram = form_->stereogramWindow();
        QVERIFY(stereogram != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(stereogram));
        QVERIFY(form_->ShowStereogramMNU().isChecked());
        QCOMPARE(stereogram->windowTitle(), QString("Stereogram: m-3m"));
        QCOMPARE(stereogram->view().accessibleName(), QString("Stereogram"));
        QVERIFY(stereogram->view().accessibleDescription().startsWith(
            "m-3m: 48 points, 24 above and 24 below; 9 mirrors, the primitive among them"));
        QVERIFY(stereogram->frameGeometry().left() >
                form_->window().widget()->frameGeometry().right());

        // Its own menu opens on its keys, with its own items.
        stereogram->view().setFocus();
        QTest::keyClick(&stereogram->view(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(stereogram->menu().isVisible());
        QStringList captions;
        for (const QAction* action : stereogram->menu().actions()) {
            captions << action->text().remove('&');
        }
        QCOMPARE(captions, (QStringList{"Save Stereogram As\u2026", "Copy Stereogram", "",
                                        "Show Symmetry Elements", "Colour by Sign Pattern"}));
        stereogram->menu().close();

        stereogram->close();
        QVERIFY(!stereogram->isVisible());
        QVERIFY(!form_->ShowStereogramMNU().isChecked());
        QVERIFY(form_->window().widget()->isVisible());

        form_->ShowStereogramMNU().trigger();
        QVERIFY(stereogram->isVisible());
        QTest::mouseClick(form_->ExitBTN().widget(), Qt::LeftButton);
        QVERIFY(!stereogram->isVisible());
        QVERIFY(!form_->window().widget()->isVisible());
    }

    void highlightFollowsTheInspectedEntry_data() {
        QTest::addColumn<model::ExactMatrix>("operation");
        QTest::addColumn<QString>("element");  // where its element is sampled, or none
        QTest::newRow("identity: its image alone") << model::kExactIdentity << QString();
        QTest::newRow("mirror normal to x: its diameter") << fixture::kMirrorX << "mirror x";
        QTest::newRow("4+ along z: the square at the centre") << fixture::kFourPlusZ << "square";
        QTest::newRow("inversion: the small circle at the centre")
            << fixture::kInversion << "circle";
    }

    // Pointing at a point of the perspective picture highlights its image and its element in
    // the stereogram; Page Down moves the highlight on, and the old places are drawn again.
    void highlightFollowsTheInspectedEntry() {
        QFETCH(model::ExactMatrix, operation);
        QFETCH(QString, element);
        ui::StereogramWindow& stereogram = openStereogram(*form_);
        QVERIFY(QTest::qWaitForWindowExposed(&stereogram));
        const int entry = entryOf(*form_, operation);
        const QPointF sample = element == "mirror x" ? pageAt(stereogram, kOnTheMirrorX)
                               : element == "square" ? pageAt(stereogram, kInTheCentreSquare)
                                                     : pageAt(stereogram, kOnTheCentreCircle);
        const QColor highlight = highlightOf(stereogram);
        QVERIFY(fixture::inkAt(shown(stereogram), sample));

        const model::SceneState& scene = form_->sceneState();
        form_->Pic1_MouseMove(static_cast<float>(scene.ScreenX[entry]),
                              static_cast<float>(scene.ScreenY[entry]));
        QImage image = shown(stereogram);
        QVERIFY(imageInColour(image, stereogram, imageOf(*form_, entry), highlight));
        QCOMPARE(colourNear(image, sample, highlight), !element.isEmpty());

        form_->Pic1().widget()->setFocus();
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_PageDown);
        image = shown(stereogram);
        QVERIFY(imageInColour(image, stereogram, imageOf(*form_, entry + 1), highlight));
        QVERIFY(!imageInColour(image, stereogram, imageOf(*form_, entry), highlight));
        QVERIFY(fixture::inkAt(image, sample));
    }

    void highlightsThePointRestedOnWhenOpened_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("entry");
        QTest::newRow("m-3m") << "m-3m" << 13;
        QTest::newRow("6/mmm, in hexagonal axes") << "6/mmm" << 20;
    }

    // Opened while the pointer rests on a point, it highlights the point's image at the
    // pointer's next move, though that move changes nothing else the window shows.
    void highlightsThePointRestedOnWhenOpened() {
        QFETCH(QString, group);
        QFETCH(int, entry);
        QVERIFY(chooseGroup(*form_, group));
        const model::SceneState& scene = form_->sceneState();
        const auto x = static_cast<float>(scene.ScreenX[entry]);
        const auto y = static_cast<float>(scene.ScreenY[entry]);
        form_->Pic1_MouseMove(x, y);
        const ui::StereogramWindow& stereogram = openStereogram(*form_);
        form_->Pic1_MouseMove(x + 1, y);
        QCOMPARE(stereogram.view().highlight(), stereogram.content().operationOfEntry(entry));
    }

    void pointingInTheStereogramInspects_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("the vector's own image") << 0;
        QTest::newRow("an image across the plane from the vector") << 30;
        QTest::newRow("a face diagonal's image") << 21;
        QTest::newRow("the last entry's") << 47;
    }

    // Pointing at an image in the stereogram does what pointing at its point in the picture
    // does, for the lowest entry at that place: the boxes, the tint and the tip beside the
    // image; Page Down there goes on to the next entry; pointing at no image shows entry 0.
    void pointingInTheStereogramInspects() {
        QFETCH(int, entry);
        ui::StereogramWindow& stereogram = openStereogram(*form_);
        QVERIFY(QTest::qWaitForWindowExposed(&stereogram));
        const int expected = lowestAtPlaceOf(*form_, entry);
        QTest::mouseMove(&stereogram.view(), placeOf(stereogram, imageOf(*form_, entry)).toPoint());
        QTRY_COMPARE(inspectionBoxes(*form_), boxesFor(*form_, expected));
        QCOMPARE(form_->inXYZdushLBL()[0].backColour(),
                 view::inspectEntry(form_->sceneState(), static_cast<std::int16_t>(expected)).tint);
        QCOMPARE(stereogram.view().highlight(), stereogram.content().operationOfEntry(expected));
        QVERIFY(form_->pointTipShown());
        const model::SceneState& scene = form_->sceneState();
        QCOMPARE(form_->pointTip().text(),
                 QString::fromStdString(view::pointReadout(
                     scene, view::orbitUnder(scene, form_->pointGroup()), expected, false)));
        const QRect image =
            *stereogram.view().imageOnScreen(*stereogram.content().operationOfEntry(expected));
        QVERIFY(!form_->pointTip().geometry().intersects(image));

        stereogram.view().setFocus();
        QTest::keyClick(&stereogram.view(), Qt::Key_PageDown);
        QCOMPARE(inspectionBoxes(*form_), boxesFor(*form_, expected + 1));
        QVERIFY(!form_->pointTip().geometry().intersects(*stereogram.view().imageOnScreen(
            *stereogram.content().operationOfEntry(expected + 1))));

        QTest::mouseMove(&stereogram.view(), QPoint(2, 2));
        QTRY_COMPARE(inspectionBoxes(*form_), boxesFor(*form_, 0));
        QVERIFY(!form_->pointTipShown());
    }

    void tipLeavesTheLitElementInSight_data() {
        QTest::addColumn<model::ExactMatrix>("operation");
        QTest::newRow("2 0,0,z: the lens at the centre") << fixture::kTwoZ;
        QTest::newRow("-1: the small circle at the centre") << fixture::kInversion;
    }

    // Stepping with Page Down in the stereogram to an operation whose element stands at the
    // centre puts the tip where it covers neither the image nor that element.
    void tipLeavesTheLitElementInSight() {
        QFETCH(model::ExactMatrix, operation);
        ui::StereogramWindow& stereogram = openStereogram(*form_);
        QVERIFY(QTest::qWaitForWindowExposed(&stereogram));
        const int entry = entryOf(*form_, operation);
        const std::optional<int> wanted = stereogram.content().operationOfEntry(entry);
        stereogram.view().setFocus();
        for (int k = 0; k < kCubicFirstPole && stereogram.view().highlight() != wanted; ++k) {
            QTest::keyClick(&stereogram.view(), Qt::Key_PageDown);
        }
        QCOMPARE(stereogram.view().highlight(), wanted);
        QVERIFY(form_->pointTipShown());
        const QRect tip = form_->pointTip().geometry();
        const QRect image = *stereogram.view().imageOnScreen(*wanted);
        const double reach = stereogram.view().frame().length(kCentreSymbolReach);
        const QPointF centre = stereogram.view().frame().centre;
        const QRect element = QRectF(centre - QPointF(reach, reach), centre + QPointF(reach, reach))
                                  .toAlignedRect()
                                  .translated(stereogram.view().mapToGlobal(QPoint(0, 0)));
        QVERIFY(!tip.intersects(image));
        QVERIFY(!tip.intersects(element));
    }

    // Fix gives it the new vector at once; a turn of the view leaves it as it is; its menu's
    // items hide the elements and colour the points as the picture does.
    void followsFixAndItsMenuButNotTheTurns() {
        ui::StereogramWindow& stereogram = openStereogram(*form_);
        QVERIFY(QTest::qWaitForWindowExposed(&stereogram));
        typeInto(form_->inXYZ()[0], "1");
        typeInto(form_->inXYZ()[1], "2");
        typeInto(form_->inXYZ()[2], "3");
        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        QCOMPARE(stereogram.content().vector(), (model::Vec3{1, 2, 3}));
        const QPointF vector = placeOf(stereogram, {1, 2, 3});
        QVERIFY(fixture::inkAt(shown(stereogram), vector));

        deliverPostedEvents();
        PaintCount painted(&stereogram);
        QTest::mouseClick(form_->RollBTN()[0].widget(), Qt::LeftButton);
        deliverPostedEvents();
        QCOMPARE(painted.take(), QStringList());

        const QPointF square = pageAt(stereogram, kInTheCentreSquare);
        stereogram.elementsItem().trigger();
        QVERIFY(fixture::paperAt(shown(stereogram), square));
        stereogram.elementsItem().trigger();
        QVERIFY(fixture::inkAt(shown(stereogram), square));

        stereogram.colourItem().trigger();
        const model::Rgb& red = form_->sceneState().PointColor[0];
        QVERIFY(colourNear(shown(stereogram), vector, QColor(red[0], red[1], red[2])));
    }

    // Choosing a group in the main window gives the stereogram that group at once: its name in
    // the title, its images, and none of the others'.
    void followsTheChosenGroup() {
        ui::StereogramWindow& stereogram = openStereogram(*form_);
        QVERIFY(QTest::qWaitForWindowExposed(&stereogram));
        QComboBox* chooser = form_->PointGroupCMB().widget();
        static_cast<void>(form_->PointGroupCMB().count());  // its list is made when first used
        chooser->setCurrentIndex(chooser->findText("4/mmm"));
        QCOMPARE(stereogram.windowTitle(), QString("Stereogram: 4/mmm"));
        const QImage image = shown(stereogram);
        for (const model::ExactMatrix& op : fixture::operationsOf(form_->pointGroup())) {
            QVERIFY(fixture::inkAt(
                image, placeOf(stereogram, fixture::image(op, form_->sceneState().InVec))));
        }
        // z, x, y: an image under m-3m only.
        QVERIFY(fixture::paperAt(image, placeOf(stereogram, {1, 2, 5})));
    }

    // A dark desktop does not reach the stereogram: its paper stays white, its ink black.
    void keepsBlackOnWhiteUnderADarkPalette() {
        ui::StereogramWindow& stereogram = openStereogram(*form_);
        QVERIFY(QTest::qWaitForWindowExposed(&stereogram));
        QPalette dark = stereogram.palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
            dark.setColor(role, Qt::black);
        }
        dark.setColor(QPalette::WindowText, Qt::white);
        stereogram.setPalette(dark);
        const QImage image = shown(stereogram);
        // Inside the focus mark, in the margin around the primitive.
        QVERIFY(fixture::paperAt(image, QPointF(6, 6)));
        QVERIFY(fixture::inkAt(image, pageAt(stereogram, kInTheCentreSquare)));
    }

    void savesAndCopiesWhatItShows_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "stereogram.png";
        QTest::newRow("SVG") << "stereogram.svg";
    }

    // "Save Stereogram As…" writes the square the window shows, at its size; "Copy Stereogram"
    // puts the same pixels on the clipboard.
    void savesAndCopiesWhatItShows() {
        QFETCH(QString, name);
        ui::StereogramWindow& stereogram = openStereogram(*form_);
        stereogram.resize(300, 200);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        stereogram.saving().setAskPath([&path](const std::string&) -> std::optional<std::string> {
            return path.toStdString();
        });
        // Ctrl+S in its window saves the stereogram, not the picture.
        // The platform reports the window active before the application has taken it so.
        stereogram.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &stereogram);
        int picturesAsked = 0;
        form_->pictureCommands().saving().setAskPath(
            [&picturesAsked](const std::string&) -> std::optional<std::string> {
                ++picturesAsked;
                return std::nullopt;
            });
        QTest::keyClick(&stereogram.view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(picturesAsked, 0);
        const int side = std::min(stereogram.view().width(), stereogram.view().height());
        if (name.endsWith(".png")) {
            QCOMPARE(QImage(path).size(), QSize(side, side));
            stereogram.copyItem().trigger();
            QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                     QImage(path).convertToFormat(QImage::Format_RGB32));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains(QString("viewBox=\"0 0 %1 %1\"").arg(side).toLatin1()));
        }
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(StereogramWindowTest)
#include "scene_fixture.h"
#include "test_stereogram_window.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "form_fixture.h"
#include "ring_check.h"
#include "surface_fixture.h"

namespace {

// CTest runs this file at 120 dpi with Qt's own scaling off: 1440 twips are 120 pixels.
constexpr double kLogicalDpi = 120;
constexpr double kTwipsPerPixel = 1440 / kLogicalDpi;
constexpr float kRadiusTwips = 100;
constexpr float kInchTwips = 1440;
// A one-pixel outline lies within a pixel of the true circle.
constexpr double kOutlineTolerancePixels = 1;

}  // namespace

// Measures in twips are inches on the screen's logical dpi, whatever that dpi is.
class LogicalDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::primaryScreen()->logicalDotsPerInchX() == kLogicalDpi,
                 "run with QT_ENABLE_HIGHDPI_SCALING=0 and QT_FONT_DPI=120");
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    }

    // The window's client area of 12000 x 8000 twips is 8.33 x 5.56 inches.
    void windowMeasuresInLogicalInches() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QCOMPARE(form.window().widget()->size(), QSize(1000, 667));
    }

    // Every control sits where its twips put it at this dpi.
    void controlsMeasureInLogicalInches_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("pixels");
        // Each edge in twips divided by 12 twips a pixel, rounded on its own.
        QTest::newRow("picture") << "Pic1" << QRect(250, 0, 583, 583);
        QTest::newRow("middle of the matrix") << "EM(4)" << QRect(83, 83, 84, 84);
        QTest::newRow("zoom bar") << "ZoomHSB" << QRect(917, 0, 83, 667);
        QTest::newRow("Right") << "RollBTN(1)" << QRect(542, 583, 291, 84);
        QTest::newRow("Exit") << "ExitBTN" << QRect(125, 583, 125, 84);
        QTest::newRow("label Z") << "inXYZdushLBL(2)" << QRect(83, 500, 84, 83);
    }

    void controlsMeasureInLogicalInches() {
        QFETCH(QString, control);
        QFETCH(QRect, pixels);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        const auto* widget = form.window().widget()->findChild<const QWidget*>(control);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), pixels);
    }

    // The pointer over the picture is reported in twips at this dpi.
    void pointerIsReportedInTwips_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("next to the corner") << QPoint(1, 1) << 12.0F << 12.0F;
        QTest::newRow("one inch across, half down") << QPoint(120, 60) << 1440.0F << 720.0F;
        QTest::newRow("far corner") << QPoint(582, 582) << 6984.0F << 6984.0F;
    }

    void pointerIsReportedInTwips() {
        QFETCH(QPoint, pixel);
        QFETCH(float, x);
        QFETCH(float, y);
        Surface surface;
        surface.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(surface.window.widget()));
        float reportedX = -1;
        float reportedY = -1;
        QObject::connect(surface.box.widget(), ui::PictureBox::mouseMove,
                         [&](float atX, float atY) {
                             reportedX = atX;
                             reportedY = atY;
                         });
        QTest::mouseMove(surface.box.widget(), pixel);
        QTRY_COMPARE(reportedX, x);
        QCOMPARE(reportedY, y);
    }

    // A circle of 100 twips is 8.33 pixels across the radius, at the place its twips say.
    void picturePixelsFollowTheDpi() {
        Surface surface;
        surface.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(surface.window.widget()));
        surface.box.circle(kInchTwips, kInchTwips, kRadiusTwips, model::colourValue(255, 0, 0));
        const QImage image = surface.box.picture();
        QCOMPARE(image.size(), QSize(583, 583));
        const double centre = kInchTwips / kTwipsPerPixel;
        const QString fault = ringFault(image, centre, centre, kRadiusTwips / kTwipsPerPixel,
                                        QColor(255, 0, 0), kOutlineTolerancePixels);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(LogicalDpiTest)
#include "test_logical_dpi.moc"

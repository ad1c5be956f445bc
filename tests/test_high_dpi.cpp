#include <QImage>
#include <QtTest>
#include <cmath>

#include "ring_check.h"
#include "surface_fixture.h"

namespace {

// CTest runs this file with QT_SCALE_FACTOR=2.
constexpr double kDeviceRatio = 2;
// Qt's scaling leaves the logical dpi at 96.
constexpr double kTwipsPerLogicalPixel = 15;
// The radius of every point's circle.
constexpr float kRadiusTwips = 100;
constexpr model::ColourValue kRed = model::colourValue(255, 0, 0);
// A pixel of the outline lies this close to the true circle, measured from its centre; an
// outline drawn at half the resolution and enlarged strays up to 2.
constexpr double kSharpnessDevicePixels = 1.25;

}  // namespace

// At twice the device resolution the picture is drawn in device pixels, not enlarged.
class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        surface_ = std::make_unique<Surface>();
        surface_->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(surface_->window.widget()));
        QVERIFY2(surface_->box.widget()->devicePixelRatioF() == kDeviceRatio,
                 "run with QT_SCALE_FACTOR=2");
    }

    void cleanup() { surface_.reset(); }

    // The picture is kept at the device's resolution, not at the logical one.
    void retainedImageHasTheDevicePixels() {
        const QImage image = surface_->box.picture();
        QCOMPARE(image.devicePixelRatio(), kDeviceRatio);
        QCOMPARE(image.size(), surface_->box.widget()->size() * kDeviceRatio);
    }

    // A circle is a thin, pure outline at its radius in device pixels, neither blurred nor
    // blocky.
    void circleOutlineIsSharp_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("centre of the picture") << 3500.0F << 3500.0F;
        QTest::newRow("point 0 of the first picture") << 4295.473F << 3102.273F;
        QTest::newRow("between device pixels") << 1234.5F << 5432.25F;
    }

    void circleOutlineIsSharp() {
        QFETCH(float, x);
        QFETCH(float, y);
        surface_->box.circle(x, y, kRadiusTwips, kRed);
        const QImage image = surface_->box.picture();
        const double cx = x / kTwipsPerLogicalPixel * kDeviceRatio;
        const double cy = y / kTwipsPerLogicalPixel * kDeviceRatio;
        const double radius = kRadiusTwips / kTwipsPerLogicalPixel * kDeviceRatio;  // 13.33
        const QString fault =
            ringFault(image, cx, cy, radius, QColor(255, 0, 0), kSharpnessDevicePixels);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

private:
    std::unique_ptr<Surface> surface_;
};

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"

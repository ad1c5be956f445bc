// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QBackingStore>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "form_fixture.h"
#include "paint_count.h"
#include "ui/picture/draw_call.h"
#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/twips.h"

using ui::DrawCall;

namespace {

using Step = std::function<void(ui::Form1&, int)>;

constexpr model::ColourValue kPictureBackground = 0;
constexpr qreal kThinnestPenPixels = 1;
constexpr int kRolls = 40;
constexpr std::int16_t kZoomIn = 100;
constexpr std::int16_t kZoomMiddle = 0;
constexpr std::int16_t kZoomOut = -1000;

// The picture as it was drawn before the outlines were stroked once: every circle and line
// with its own cosmetic pen, one logical pixel wide in whole device pixels.
QImage referencePicture(const std::vector<DrawCall>& calls, QSize deviceSize, qreal ratio) {
    QImage image(deviceSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ui::toQColor(kPictureBackground));
    QPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    for (const DrawCall& call : calls) {
        QPen pen(ui::toQColor(call.colour));
        pen.setCosmetic(true);
        pen.setWidthF(std::max(kThinnestPenPixels, std::round(ratio)));
        painter.setPen(pen);
        const QPointF from(ui::twipsToPixels(call.x1), ui::twipsToPixels(call.y1));
        if (call.kind == DrawCall::Kind::Circle) {
            const qreal radius = ui::twipsToPixels(call.x2);
            painter.drawEllipse(from, radius, radius);
        } else {
            painter.drawLine(from, QPointF(ui::twipsToPixels(call.x2), ui::twipsToPixels(call.y2)));
        }
    }
    return image;
}

// Empty when both images have the same pixels where they overlap, which must be nearly all.
QString pixelFault(const QImage& shown, const QImage& expected) {
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    if (std::abs(a.width() - b.width()) > 1 || std::abs(a.height() - b.height()) > 1) {
        return QString("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    }
    int differing = 0;
    QPoint first;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    if (differing == 0) {
        return {};
    }
    return QString("%1 pixels differ, the first at %2, %3")
        .arg(differing)
        .arg(first.x())
        .arg(first.y());
}

// The surface's own pixels in the window's backing store, which the screen shows: from the
// device pixel nearest its corner, where the picture's first one stands, to the last device
// pixel wholly inside it.
QImage onScreen(const ui::Form1& form) {
    QWidget* window = form.window().widget();
    QPaintDevice* store = window->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) {
        return {};
    }
    const qreal ratio = form.Pic1().widget()->devicePixelRatioF();
    const QPointF corner = QPointF(form.Pic1().widget()->mapTo(window, QPoint(0, 0))) * ratio;
    const QPointF end =
        corner + QPointF(form.Pic1().widget()->width(), form.Pic1().widget()->height()) * ratio;
    const QPoint first(qRound(corner.x()), qRound(corner.y()));
    const QPoint last(static_cast<int>(std::floor(end.x())) - 1,
                      static_cast<int>(std::floor(end.y())) - 1);
    return static_cast<QImage*>(store)->copy(QRect(first, last));
}

// Parts of the surface repainted on their own, as fractions of its size: they cut circles and
// centre lines.
constexpr std::array<std::array<double, 4>, 4> kRepaintedParts{{
    {0, 0, 0.5, 1},
    {0.3, 0.45, 0.4, 0.1},
    {0.49, 0.49, 0.02, 0.02},
    {0.5, 0, 0.5, 0.5},
}};

// The whole surface but for a thin column and row, as Qt may merge what it repaints: the gaps
// cut circles and centre lines.
QRegion gappedRegion(const QWidget* surface) {
    QRegion region(surface->rect());
    region -= QRect(surface->width() / 2, 0, 2, surface->height());
    region -= QRect(0, surface->height() / 3, surface->width(), 1);
    return region;
}

QRect partOf(const QWidget* surface, const std::array<double, 4>& part) {
    return QRectF(part[0] * surface->width(), part[1] * surface->height(),
                  part[2] * surface->width(), part[3] * surface->height())
        .toAlignedRect();
}

}  // namespace

Q_DECLARE_METATYPE(Step)

// Every pixel of the picture, kept and on screen, is the one the per-circle drawing gave.
class PixelIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    void scenesMatchThePerCircleDrawing_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("repeats");
        QTest::newRow("first picture") << Step([](ui::Form1&, int) {}) << 1;
        QTest::newRow("turned by every button") << Step([](ui::Form1& form, int k) {
            QTest::mouseClick(form.RollBTN()[(k / 3) % 4].widget(), Qt::LeftButton);
        }) << kRolls;
        QTest::newRow("zoomed in") << Step([](ui::Form1& form, int k) {
            form.ZoomHSB().setValue(k == 0 ? kZoomMiddle : kZoomIn);
        }) << 2;
        QTest::newRow("zoomed out")
            << Step([](ui::Form1& form, int) { form.ZoomHSB().setValue(kZoomOut); }) << 1;
        QTest::newRow("poles on, turned") << Step([](ui::Form1& form, int k) {
            if (k == 0) {
                QTest::mouseClick(form.XYZpolepointpermitCHK().widget(), Qt::LeftButton);
            } else {
                QTest::mouseClick(form.RollBTN()[k % 4].widget(), Qt::LeftButton);
            }
        }) << 8;
        QTest::newRow("lines off") << Step([](ui::Form1& form, int) {
            QTest::mouseClick(form.LinePermitCHK().widget(), Qt::LeftButton);
        }) << 1;
        QTest::newRow("a typed vector, turned") << Step([](ui::Form1& form, int k) {
            if (k == 0) {
                typeInto(form.inXYZ()[0], "1.5");
                typeInto(form.inXYZ()[1], "-3");
                typeInto(form.inXYZ()[2], "0.25");
                QTest::mouseClick(form.XYZreflexBTN().widget(), Qt::LeftButton);
            } else {
                QTest::mouseClick(form.RollBTN()[(k + 1) % 4].widget(), Qt::LeftButton);
            }
        }) << 8;
        QTest::newRow("the zeroed vector") << Step([](ui::Form1& form, int) {
            for (std::size_t i = 0; i < form.inXYZ().size(); ++i) {
                typeInto(form.inXYZ()[i], "0");
            }
            QTest::mouseClick(form.XYZreflexBTN().widget(), Qt::LeftButton);
        }) << 1;
    }

    void scenesMatchThePerCircleDrawing() {
        QFETCH(Step, step);
        QFETCH(int, repeats);
        ui::Form1& form = *form_;
        QWidget* surface = form.Pic1().widget();
        const qreal ratio = surface->devicePixelRatioF();
        for (int k = 0; k < repeats; ++k) {
            step(form, k);
            // The focus mark is no part of the picture.
            form.ExitBTN().widget()->setFocus();
            deliverPostedEvents();
            const QImage kept = form.Pic1().picture();
            const QImage expected =
                referencePicture(form.Pic1().drawnSinceClear(), kept.size(), ratio);
            const QString at = QString(" after step %1").arg(k);
            QString fault = pixelFault(kept, expected);
            QVERIFY2(fault.isEmpty(), qPrintable("kept: " + fault + at));
            fault = pixelFault(surface->grab().toImage(), expected);
            QVERIFY2(fault.isEmpty(), qPrintable("grabbed: " + fault + at));
            fault = pixelFault(onScreen(form), expected);
            QVERIFY2(fault.isEmpty(), qPrintable("on screen: " + fault + at));
            for (const std::array<double, 4>& part : kRepaintedParts) {
                surface->repaint(partOf(surface, part));
                fault = pixelFault(onScreen(form), expected);
                QVERIFY2(fault.isEmpty(), qPrintable("repainted in part: " + fault + at));
            }
            surface->repaint(gappedRegion(surface));
            fault = pixelFault(onScreen(form), expected);
            QVERIFY2(fault.isEmpty(), qPrintable("repainted but for gaps: " + fault + at));
        }
    }

    // Where the surface's corner falls between device pixels, the screen shows the picture's
    // pixels from the device pixel nearest the corner, as a copy of the picture did.
    void surfaceBetweenDevicePixels_data() {
        QTest::addColumn<Step>("step");
        QTest::newRow("first picture") << Step([](ui::Form1&, int) {});
        QTest::newRow("zoomed in")
            << Step([](ui::Form1& form, int) { form.ZoomHSB().setValue(kZoomIn); });
        QTest::newRow("turned") << Step([](ui::Form1& form, int) {
            QTest::mouseClick(form.RollBTN()[0].widget(), Qt::LeftButton);
        });
    }

    void surfaceBetweenDevicePixels() {
        QFETCH(Step, step);
        ui::Form1& form = *form_;
        // One pixel to the left, over its neighbour: right of it stands a later control.
        form.Pic1().setLeft(form.Pic1().left() - ui::pixelsToTwips(1));
        step(form, 0);
        form.ExitBTN().widget()->setFocus();
        deliverPostedEvents();
        const QImage expected =
            referencePicture(form.Pic1().drawnSinceClear(), form.Pic1().picture().size(),
                             form.Pic1().widget()->devicePixelRatioF());
        const QString fault = pixelFault(onScreen(form), expected);
        QVERIFY2(fault.isEmpty(), qPrintable("on screen: " + fault));
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(PixelIdentityTest)
#include "test_pixel_identity.moc"

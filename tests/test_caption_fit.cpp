// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <cmath>

#include "form_fixture.h"
#include "ui/look/caption_fit.h"

namespace {

constexpr double kNarrowest = 0.55;
// Room for antialiased edges falling a little differently; one glyph of a caption is more.
constexpr double kInkTolerance = 0.02;

double widestLine(const QFont& font, const QString& caption) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : caption.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

QRect checkBoxContents(const QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
}

// Per pixel column from `left` on, how far the pixels between `top` and `bottom` stray from
// the background: the caption's ink.
QVector<int> inkColumns(const QImage& image, int left, int top, int bottom, QColor background) {
    QVector<int> ink;
    for (int x = left; x < image.width(); ++x) {
        int column = 0;
        for (int y = top; y <= bottom; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            column += std::abs(pixel.red() - background.red()) +
                      std::abs(pixel.green() - background.green()) +
                      std::abs(pixel.blue() - background.blue());
        }
        ink.append(column);
    }
    return ink;
}

// The caption drawn narrowed by a plain painter, with room to its right for anything that does
// not fit.
QImage narrowedCaption(const QWidget* widget, const QRect& room, double scale, int flags,
                       const QString& caption) {
    const int narrowedWidth = static_cast<int>(std::ceil(room.width() / scale));
    QImage image(room.right() + 1 + narrowedWidth, widget->height(), QImage::Format_RGB32);
    image.fill(widget->palette().color(widget->backgroundRole()));
    QPainter painter(&image);
    painter.setFont(widget->font());
    painter.setPen(widget->palette().color(widget->foregroundRole()));
    painter.translate(room.left(), 0);
    painter.scale(scale, 1);
    painter.drawText(QRect(0, room.top(), narrowedWidth, room.height()), flags, caption);
    return image;
}

// The caption must lie inside its room once narrowed, and the widget must draw exactly that.
QString wholeCaptionFault(QWidget* widget, const QRect& room, double scale, int flags,
                          const QString& caption) {
    const QColor background = widget->palette().color(widget->backgroundRole());
    const QImage expected = narrowedCaption(widget, room, scale, flags, caption);
    const QVector<int> wanted =
        inkColumns(expected, room.left(), room.top(), room.bottom(), background);
    for (int x = room.width(); x < wanted.size(); ++x) {
        if (wanted[x] != 0) {
            return QString("the narrowed caption runs past its room at column %1").arg(x);
        }
    }
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QVector<int> drawn = inkColumns(shown.copy(0, 0, room.right() + 1, shown.height()),
                                          room.left(), room.top(), room.bottom(), background);
    long difference = 0;
    long total = 0;
    for (int x = 0; x < room.width(); ++x) {
        difference += std::abs(drawn[x] - wanted[x]);
        total += wanted[x];
    }
    if (total == 0 || difference > kInkTolerance * static_cast<double>(total)) {
        return QString("drawn ink differs by %1 of %2").arg(difference).arg(total);
    }
    return {};
}

}  // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void scaleFitsJustEnough_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("roomShare");  // of the caption's normal width
        QTest::addColumn<double>("expected");   // 0: whatever scale just fits
        QTest::newRow("wider room") << "DispPolePoint" << 9.0 << 1.2 << 1.0;
        QTest::newRow("room of its normal width") << "DispPolePoint" << 9.0 << 1.0 << 1.0;
        QTest::newRow("nine tenths") << "DispPolePoint" << 9.0 << 0.9 << 0.0;
        QTest::newRow("three quarters") << "Center Lines" << 9.0 << 0.75 << 0.0;
        QTest::newRow("three fifths") << "DispPolePoint" << 9.0 << 0.6 << 0.0;
        QTest::newRow("two lines, the wider counts") << "in   out\nX" << 16.0 << 0.88 << 0.0;
        QTest::newRow("large font") << "in   out\nX" << 38.0 << 0.7 << 0.0;
        QTest::newRow("too narrow: the narrowest, cut")
            << "DispPolePoint" << 9.0 << 0.3 << kNarrowest;
        QTest::newRow("no room: left alone") << "DispPolePoint" << 9.0 << 0.0 << 1.0;
    }

    void scaleFitsJustEnough() {
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(double, roomShare);
        QFETCH(double, expected);
        QFont font;
        font.setPointSizeF(points);
        const double width = widestLine(font, caption);
        const int room = static_cast<int>(std::ceil(roomShare * width));
        const double scale = ui::captionScale(font, caption, room);
        if (expected != 0) {
            QCOMPARE(scale, expected);
        } else {
            QVERIFY2(scale < 1.0, "not narrowed");
            QVERIFY2(scale * width <= room + 1e-9, "does not fit");
            QVERIFY2((scale + 0.01) * width > room, "narrowed further than it must be");
        }
    }

    // Captions wider than their cells show whole, narrowed for the font and size they finally
    // have, not one set on the way.
    void windowCaptionsShowWhole() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        for (const ui::CheckBox* box : {&form.XYZpolepointpermitCHK(), &form.LinePermitCHK()}) {
            auto* widget = static_cast<QCheckBox*>(box->widget());
            const double scale = box->captionFit().scale();
            QCOMPARE(scale, ui::captionScale(widget->font(), widget->text(),
                                             checkBoxContents(widget).width()));
            QVERIFY2(scale < 1.0, qPrintable(widget->objectName() + " fits its cell as it is"));
            const QString fault = wholeCaptionFault(
                widget, checkBoxContents(widget), scale,
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, widget->text());
            QVERIFY2(fault.isEmpty(), qPrintable(widget->objectName() + ": " + fault));
        }
        for (std::size_t i = 0; i < form.inXYZdushLBL().size(); ++i) {
            const ui::Label& label = form.inXYZdushLBL()[i];
            auto* widget = static_cast<QLabel*>(label.widget());
            QCOMPARE(widget->font().pointSizeF(), 16.0);
            const QRect room = widget->contentsRect();
            const double scale = label.captionFit().scale();
            QCOMPARE(scale, ui::captionScale(widget->font(), widget->text(), room.width()));
            QVERIFY2(scale < 1.0, qPrintable(widget->objectName() + " fits its cell as it is"));
            const QString fault =
                wholeCaptionFault(widget, room, scale, Qt::AlignCenter, widget->text());
            QVERIFY2(fault.isEmpty(), qPrintable(widget->objectName() + ": " + fault));
        }
    }

    void changeOnScreenIsFitted_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::newRow("longer caption") << "in   out   in" << 16.0;
        QTest::newRow("larger font") << "in   out\nX" << 20.0;
    }

    // A caption or font set while the window is shown is fitted at once.
    void changeOnScreenIsFitted() {
        QFETCH(QString, caption);
        QFETCH(double, points);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        ui::Label& label = form.inXYZdushLBL()[0];
        const double before = label.captionFit().scale();
        label.setText(caption.toStdString());
        label.setFontSize(points);
        auto* widget = static_cast<QLabel*>(label.widget());
        QVERIFY(label.captionFit().scale() < before);
        const QString fault =
            wholeCaptionFault(widget, widget->contentsRect(), label.captionFit().scale(),
                              Qt::AlignCenter, widget->text());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "test_caption_fit.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QtTest>
#include <cmath>
#include <vector>

#include "contrast.h"
#include "form_fixture.h"
#include "scroll_bar_part.h"
#include "ui/look/caption_fit.h"

namespace {

// WCAG's bar for text against its background.
constexpr double kReadableContrast = 4.5;
using fixture::contrast;
using fixture::kVisibleContrast;

// The width of the focus mark along a control's edge, in pixels at the tests' scale of 1.
constexpr int kFocusMarkPixels = 2;

// A dark colour scheme as a desktop sets it for every application.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(35, 38, 41);
    const QColor view(27, 30, 32);
    const QColor button(49, 54, 59);
    const QColor text(252, 252, 252);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
    dark.setColor(QPalette::Base, view);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, button);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, text);
    return dark;
}

struct Shown {
    QString name;
    QColor text;
    QColor ground;
};

// Every caption and text of the window with the background it is drawn on.
std::vector<Shown> captionsAndTexts(const ui::Form1& form) {
    std::vector<Shown> shown;
    auto own = [&shown](const QWidget* widget) {
        const QPalette& palette = widget->palette();
        shown.push_back({widget->objectName(), palette.color(widget->foregroundRole()),
                         palette.color(widget->backgroundRole())});
    };
    for (std::size_t i = 0; i < form.EM().size(); ++i) {
        own(form.EM()[i].widget());
    }
    for (std::size_t i = 0; i < form.inXYZ().size(); ++i) {
        own(form.inXYZ()[i].widget());
        own(form.inXYZdushLBL()[i].widget());
        own(form.DushXYZ()[i].widget());
    }
    for (const ui::PushButton* button :
         {&form.RollBTN()[0], &form.RollBTN()[1], &form.RollBTN()[2], &form.RollBTN()[3],
          &form.XYZreflexBTN(), &form.ExitBTN()}) {
        own(button->widget());
    }
    // A check box's caption stands on the window itself.
    for (const ui::CheckBox* box : {&form.LinePermitCHK(), &form.XYZpolepointpermitCHK()}) {
        shown.push_back({box->widget()->objectName(),
                         box->widget()->palette().color(QPalette::WindowText),
                         form.window().widget()->palette().color(QPalette::Window)});
    }
    return shown;
}

const std::vector<const ui::CaptionFit*> captionFits(const ui::Form1& form) {
    std::vector<const ui::CaptionFit*> fits;
    for (std::size_t i = 0; i < form.RollBTN().size(); ++i) {
        fits.push_back(&form.RollBTN()[i].captionFit());
    }
    fits.push_back(&form.XYZreflexBTN().captionFit());
    fits.push_back(&form.ExitBTN().captionFit());
    fits.push_back(&form.LinePermitCHK().captionFit());
    fits.push_back(&form.XYZpolepointpermitCHK().captionFit());
    for (std::size_t i = 0; i < form.inXYZdushLBL().size(); ++i) {
        fits.push_back(&form.inXYZdushLBL()[i].captionFit());
    }
    return fits;
}

}  // namespace

// The window stays readable and usable under the colours, fonts and styles of other desktops.
class DesktopsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QApplication::setPalette(QApplication::style()->standardPalette());
        QApplication::setFont(defaultFont_);
    }

    void initTestCase() { defaultFont_ = QApplication::font(); }

    // Under a dark desktop palette no text of the window sinks into its background.
    void everyTextReadsOnADarkDesktop() {
        QApplication::setPalette(darkPalette());
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        form.Pic1_MouseMove(4295.473F, 3102.273F);
        for (const Shown& shown : captionsAndTexts(form)) {
            const double ratio = contrast(shown.text, shown.ground);
            QVERIFY2(ratio >= kReadableContrast,
                     qPrintable(QString("%1: contrast %2").arg(shown.name).arg(ratio)));
        }
        // The check boxes' squares and the zoom bar's thumb stand out from what is around them.
        const QColor window = form.window().widget()->palette().color(QPalette::Window);
        for (const ui::CheckBox* box : {&form.LinePermitCHK(), &form.XYZpolepointpermitCHK()}) {
            const QPalette& palette = box->widget()->palette();
            QVERIFY(contrast(palette.color(QPalette::Base), window) >= kVisibleContrast);
            QVERIFY(contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)) >=
                    kVisibleContrast);
        }
        QWidget* bar = form.ZoomHSB().widget();
        const QImage drawn = bar->grab().toImage();
        const QRect thumb = scrollBarPart(form.ZoomHSB().widget(), QStyle::SC_ScrollBarSlider);
        const QColor onThumb = drawn.pixelColor(thumb.center());
        const QColor onTrack = drawn.pixelColor(thumb.center().x(), thumb.bottom() + 20);
        QVERIFY2(onThumb != onTrack, "the thumb is drawn like the track");
        QVERIFY(contrast(onTrack, window) >= kVisibleContrast);
    }

    void captionsShowWholeAtAnyDesktopFont_data() {
        QTest::addColumn<double>("points");
        QTest::newRow("the default font") << 0.0;
        QTest::newRow("16 points") << 16.0;
        QTest::newRow("20 points") << 20.0;
    }

    // However large the desktop's font, every caption of a button, check box and label fits its
    // room as it is drawn.
    void captionsShowWholeAtAnyDesktopFont() {
        QFETCH(double, points);
        if (points > 0) {
            QFont large = defaultFont_;
            large.setPointSizeF(points);
            QApplication::setFont(large);
        }
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        for (const ui::CaptionFit* fit : captionFits(form)) {
            const double width =
                QFontMetricsF(fit->font()).size(fit->flags(), fit->caption()).width();
            QVERIFY2(width * fit->scale() <= fit->room() + 0.5,
                     qPrintable(QString("\"%1\" is %2 px wide at %3 in a room of %4 px")
                                    .arg(fit->caption())
                                    .arg(width)
                                    .arg(fit->scale())
                                    .arg(fit->room())));
            QVERIFY(fit->scale() >= ui::kNarrowestScale);
        }
    }

    void zoomThumbIsUsableInEveryStyle_data() {
        QTest::addColumn<QString>("style");
        for (const QString& key : QStyleFactory::keys()) {
            QTest::newRow(qPrintable(key)) << key;
        }
    }

    // In every style Qt ships the zoom bar's thumb is at least as long as the bar is wide, and
    // the steps stay 1.
    void zoomThumbIsUsableInEveryStyle() {
        QFETCH(QString, style);
        QStyle* previous = QApplication::style();
        const QString previousName = previous->name();
        QApplication::setStyle(QStyleFactory::create(style));
        {
            ui::Form1 form;
            QVERIFY(openAndWaitForFirstPicture(form));
            QScrollBar* bar = form.ZoomHSB().widget();
            const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
            QVERIFY2(thumb.height() >= bar->width(),
                     qPrintable(QString("thumb %1 px in a bar %2 px wide")
                                    .arg(thumb.height())
                                    .arg(bar->width())));
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 1);
        }
        QApplication::setStyle(QStyleFactory::create(previousName));
    }

    void focusIsMarked_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("picture") << "Pic1";
        QTest::newRow("zoom bar") << "ZoomHSB";
    }

    // The picture and the zoom bar show that they have the keyboard focus, along their edge
    // only: the orbit inside stays as it was.
    void focusIsMarked() {
        QFETCH(QString, control);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QVERIFY(activate(form));
        QWidget* widget = control == "Pic1" ? static_cast<QWidget*>(form.Pic1().widget())
                                            : static_cast<QWidget*>(form.ZoomHSB().widget());
        form.RollBTN()[0].widget()->setFocus();
        const QImage without = widget->grab().toImage();
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        const QImage with = widget->grab().toImage();
        QVERIFY2(with != without, "no focus mark");
        const QRect inside = widget->rect().adjusted(4, 4, -4, -4);
        QCOMPARE(with.copy(inside), without.copy(inside));
        // The mark is a frame of the highlight colour two pixels wide.
        const QColor highlight = widget->palette().color(QPalette::Highlight);
        const QRect withinFrame = with.rect().adjusted(kFocusMarkPixels, kFocusMarkPixels,
                                                       -kFocusMarkPixels, -kFocusMarkPixels);
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (!withinFrame.contains(x, y) && with.pixelColor(x, y) != highlight) {
                    QFAIL(qPrintable(
                        QString("pixel %1, %2 of the frame is not marked").arg(x).arg(y)));
                }
            }
        }
    }

    // The window offers only its one size: no maximise button, and a maximised or full-screen
    // state set by the desktop is turned back.
    void windowHasOneSizeOnly_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
    }

    void windowHasOneSizeOnly() {
        QFETCH(int, state);
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QWidget* window = form.window().widget();
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const QSize size = window->size();
        window->setWindowState(Qt::WindowStates(state));
        QTRY_COMPARE(window->windowState(), Qt::WindowNoState);
        QCOMPARE(window->size(), size);
        QVERIFY(window->isVisible());
    }

private:
    QFont defaultFont_;
};

QTEST_MAIN(DesktopsTest)
#include "test_desktops.moc"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "form_fixture.h"
#include "ui/toolkit/caption_fit.h"

namespace {

constexpr int kNarrowest = 55;
constexpr int kNormal = 100;

int widestLine(const QFont& font, const QString& caption) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : caption.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

bool fitsAt(QFont font, int stretch, const QString& caption, int room) {
    font.setStretch(stretch);
    return widestLine(font, caption) <= room;
}

// Narrowed as far as it must be and no further: it shows whole, one step wider would not.
QString narrowingFault(const QFont& font, const QString& caption, int room) {
    const int stretch = font.stretch();
    if (stretch < kNarrowest || stretch > kNormal) {
        return QString("stretch %1 is out of range").arg(stretch);
    }
    if (stretch > kNarrowest && !fitsAt(font, stretch, caption, room)) {
        return QString("does not fit at stretch %1").arg(stretch);
    }
    if (stretch < kNormal && fitsAt(font, stretch + 1, caption, room)) {
        return QString("would still fit at stretch %1").arg(stretch + 1);
    }
    return {};
}

int checkBoxRoom(const QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
}

}  // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void narrowsJustEnough_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("roomShare");  // of the caption's normal width
        QTest::addColumn<int>("expected");      // 0: whatever stretch just fits
        QTest::newRow("wider room") << "DispPolePoint" << 9.0 << 1.2 << kNormal;
        QTest::newRow("room of its normal width") << "DispPolePoint" << 9.0 << 1.0 << kNormal;
        QTest::newRow("nine tenths") << "DispPolePoint" << 9.0 << 0.9 << 0;
        QTest::newRow("three quarters") << "Center Lines" << 9.0 << 0.75 << 0;
        QTest::newRow("three fifths") << "DispPolePoint" << 9.0 << 0.6 << 0;
        QTest::newRow("two lines, the wider counts") << "in   out\nX" << 16.0 << 0.88 << 0;
        QTest::newRow("large font") << "in   out\nX" << 38.0 << 0.7 << 0;
        QTest::newRow("too narrow: the narrowest, cut")
            << "DispPolePoint" << 9.0 << 0.3 << kNarrowest;
        QTest::newRow("no room: left alone") << "DispPolePoint" << 9.0 << 0.0 << kNormal;
    }

    void narrowsJustEnough() {
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(double, roomShare);
        QFETCH(int, expected);
        QLabel label;
        QFont font = label.font();
        font.setPointSizeF(points);
        label.setFont(font);
        const int room = static_cast<int>(roomShare * widestLine(font, caption));
        ui::fitCaptionWidth(&label, caption, room);
        QCOMPARE(label.font().pointSizeF(), points);
        if (expected != 0) {
            QCOMPARE(label.font().stretch(), expected);
        } else {
            QVERIFY2(label.font().stretch() < kNormal, "not narrowed");
            const QString fault = narrowingFault(label.font(), caption, room);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // Captions are fitted for the font and size they finally have, not one set on the way.
    void windowCaptionsFitTheirCells() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        for (const ui::CheckBox* box : {&form.XYZpolepointpermitCHK, &form.LinePermitCHK}) {
            const auto* widget = static_cast<const QCheckBox*>(box->widget());
            const QString fault =
                narrowingFault(widget->font(), widget->text(), checkBoxRoom(widget));
            QVERIFY2(fault.isEmpty(), qPrintable(widget->objectName() + ": " + fault));
        }
        for (std::size_t i = 0; i < form.inXYZdushLBL.size(); ++i) {
            const auto* label = static_cast<const QLabel*>(form.inXYZdushLBL[i].widget());
            QCOMPARE(label->font().pointSizeF(), 16.0);
            const QString fault =
                narrowingFault(label->font(), label->text(), label->contentsRect().width());
            QVERIFY2(fault.isEmpty(), qPrintable(label->objectName() + ": " + fault));
        }
    }

    // A caption set while the window is shown is fitted at once.
    void captionChangedOnScreenIsFitted() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        ui::Label& label = form.inXYZdushLBL[0];
        label.setText("in   out   in   out");
        const auto* widget = static_cast<const QLabel*>(label.widget());
        QVERIFY(widget->font().stretch() < kNormal);
        const QString fault =
            narrowingFault(widget->font(), widget->text(), widget->contentsRect().width());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "test_caption_fit.moc"

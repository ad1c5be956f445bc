// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QtTest>
#include <map>

#include "form_fixture.h"
#include "ui/toolkit/twips.h"

namespace {

std::map<QString, const ui::Control*> controlsByName(const ui::Form1& form) {
    std::map<QString, const ui::Control*> all;
    auto add = [&all](const ui::Control& c) { all[c.widget()->objectName()] = &c; };
    for (std::size_t i = 0; i < 9; ++i) {
        add(form.EM()[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        add(form.inXYZ()[i]);
        add(form.inXYZdushLBL()[i]);
        add(form.DushXYZ()[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        add(form.RollBTN()[i]);
    }
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &form.XYZpolepointpermitCHK(), &form.Pic1(), &form.LinePermitCHK(), &form.ZoomHSB(),
             &form.XYZreflexBTN(), &form.ExitBTN(), &form.PointGroupCMB()}) {
        add(*c);
    }
    return all;
}

QString shownText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        return list->currentText();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    return {};
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    void window() {
        QWidget* window = form_->window().widget();
        QCOMPARE(window->windowTitle(), QString(TESSIVANE_CAPTION));
        // The client area is exactly the 12 x 8 cells of content; the size is fixed.
        QCOMPARE(window->size(), ui::pixelRect(0, 0, 12000, 8000).size());
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    // The desktop shows the window with its own icon, drawn for each size it may ask for.
    void windowIcon_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48}) {
            QTest::addRow("%d px", size) << size;
        }
    }

    void windowIcon() {
        QFETCH(int, size);
        const QIcon icon = form_->window().widget()->windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fontSize");  // 0: the window's default
        for (int k = 0; k < 9; ++k) {
            QTest::addRow("EM(%d)", k) << QString("EM(%1)").arg(k) << 1000.0 * (k % 3)
                                       << 1000.0 * (k / 3) << 1000.0 << 1000.0 << "0" << 38.0;
        }
        QTest::newRow("pole check box") << "XYZpolepointpermitCHK" << 2000.0 << 3000.0 << 1000.0
                                        << 1000.0 << "DispPolePoint" << 0.0;
        const char* first[] = {"2", "5", "1"};
        const char* axis[] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            const double top = 4000.0 + 1000 * i;
            QTest::addRow("inXYZ(%d)", i) << QString("inXYZ(%1)").arg(i) << 0.0 << top << 1000.0
                                          << 1000.0 << first[i] << 38.0;
            QTest::addRow("inXYZdushLBL(%d)", i)
                << QString("inXYZdushLBL(%1)").arg(i) << 1000.0 << top << 1000.0 << 1000.0
                << QString("in   out\n") + axis[i] << 16.0;
            QTest::addRow("DushXYZ(%d)", i) << QString("DushXYZ(%1)").arg(i) << 2000.0 << top
                                            << 1000.0 << 1000.0 << "0" << 38.0;
        }
        QTest::newRow("Pic1") << "Pic1" << 3000.0 << 0.0 << 7000.0 << 7000.0 << "" << 0.0;
        QTest::newRow("Left") << "RollBTN(0)" << 3000.0 << 7000.0 << 3500.0 << 1000.0 << "Left &L"
                              << 0.0;
        QTest::newRow("Right") << "RollBTN(1)" << 6500.0 << 7000.0 << 3500.0 << 1000.0 << "Right &R"
                               << 0.0;
        QTest::newRow("Up") << "RollBTN(2)" << 10000.0 << 0.0 << 1000.0 << 3500.0 << "Up &U" << 0.0;
        QTest::newRow("Down") << "RollBTN(3)" << 10000.0 << 3500.0 << 1000.0 << 3500.0 << "Down &D"
                              << 0.0;
        QTest::newRow("lines check box")
            << "LinePermitCHK" << 10000.0 << 7000.0 << 1000.0 << 1000.0 << "Center Lines" << 0.0;
        QTest::newRow("zoom bar") << "ZoomHSB" << 11000.0 << 0.0 << 1000.0 << 8000.0 << "" << 0.0;
        QTest::newRow("Fix") << "XYZreflexBTN" << 0.0 << 7000.0 << 1500.0 << 1000.0 << "Fix &F"
                             << 0.0;
        QTest::newRow("Exit") << "ExitBTN" << 1500.0 << 7000.0 << 1500.0 << 1000.0 << "Exit &X"
                              << 0.0;
        // Beside the design's controls, in the two free cells left of "DispPolePoint".
        QTest::newRow("point group chooser")
            << "PointGroupCMB" << 0.0 << 3000.0 << 2000.0 << 1000.0 << "m-3m" << 0.0;
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, text);
        QFETCH(double, fontSize);
        const auto all = controlsByName(*form_);
        QVERIFY(all.count(name) == 1);
        const ui::Control& control = *all.at(name);
        QCOMPARE(control.left(), left);
        QCOMPARE(control.top(), top);
        QCOMPARE(control.width(), width);
        QCOMPARE(control.height(), height);
        QCOMPARE(control.widget()->geometry(), ui::pixelRect(left, top, width, height));
        QCOMPARE(shownText(control.widget()), text);
        const double expectedSize = fontSize > 0 ? fontSize : QApplication::font().pointSizeF();
        QCOMPARE(control.widget()->font().pointSizeF(), expectedSize);
    }

    void colours() {
        const QColor text(40, 40, 40);
        for (std::size_t k = 0; k < 9; ++k) {
            QCOMPARE(form_->EM()[k].widget()->palette().color(QPalette::Text), text);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(form_->inXYZ()[i].widget()->palette().color(QPalette::Text), text);
            QCOMPARE(form_->DushXYZ()[i].widget()->palette().color(QPalette::Text), text);
            const QWidget* label = form_->inXYZdushLBL()[i].widget();
            QCOMPARE(label->palette().color(QPalette::WindowText), text);
            QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 128, 128));
            QVERIFY(label->autoFillBackground());
            QCOMPARE(form_->inXYZdushLBL()[i].backColour(), model::colourValue(255, 128, 128));
        }
        const QImage picture = form_->Pic1().picture();
        QCOMPARE(picture.pixelColor(0, 0), QColor(0, 0, 0));
    }

    // A text wider than its box shows its beginning, not its end.
    void longTextShowsItsBeginning() {
        ui::TextBox& box = form_->DushXYZ()[0];
        box.setText("-123.456789012345");
        auto* edit = qobject_cast<QLineEdit*>(box.widget());
        const QImage shown = edit->grab().toImage();
        edit->end(false);
        QVERIFY2(edit->grab().toImage() != shown, "the whole text fits; it shows no part");
        edit->home(false);
        QCOMPARE(edit->grab().toImage(), shown);
    }

    void typedTextShowsItsBeginningOnceTheFocusLeaves_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("leave");
        QTest::newRow("\"1,5\", Tab") << "1,5"
                                      << "Tab";
        QTest::newRow("\"1e309\", a click on Fix") << "1e309"
                                                   << "Fix";
    }

    // Typed into, an input box once kept showing the end of its text after the focus left it,
    // ",5" of "1,5": it shows the beginning, as a box the program writes does.
    void typedTextShowsItsBeginningOnceTheFocusLeaves() {
        QFETCH(QString, text);
        QFETCH(QString, leave);
        QVERIFY(activate(*form_));
        auto* edit = qobject_cast<QLineEdit*>(form_->inXYZ()[0].widget());
        edit->setFocus();
        typeInto(form_->inXYZ()[0], text);
        if (leave == "Tab") {
            QTest::keyClick(edit, Qt::Key_Tab);
        } else {
            QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        }
        QTRY_VERIFY(!edit->hasFocus());
        const QImage shown = edit->grab().toImage();
        edit->end(false);
        QVERIFY2(edit->grab().toImage() != shown, "the whole text fits; it shows no part");
        edit->home(false);
        QCOMPARE(edit->grab().toImage(), shown);
    }

    void firstValues() {
        QCOMPARE(form_->LinePermitCHK().value(), std::int16_t{1});
        QCOMPARE(form_->XYZpolepointpermitCHK().value(), std::int16_t{0});
        const auto* zoom = qobject_cast<const QScrollBar*>(form_->ZoomHSB().widget());
        QCOMPARE(zoom->orientation(), Qt::Vertical);
        QCOMPARE(zoom->minimum(), -1000);
        QCOMPARE(zoom->maximum(), 100);
        QCOMPARE(zoom->value(), -400);
        QCOMPARE(zoom->singleStep(), 1);
        QCOMPARE(zoom->pageStep(), 1);
        QVERIFY(!zoom->invertedAppearance());
    }

    void noTwoControlsOverlap() {
        const auto all = controlsByName(*form_);
        for (auto a = all.begin(); a != all.end(); ++a) {
            for (auto b = std::next(a); b != all.end(); ++b) {
                QVERIFY2(
                    !a->second->widget()->geometry().intersects(b->second->widget()->geometry()),
                    qPrintable(a->first + " overlaps " + b->first));
            }
        }
    }

    // "-1" at 38 points must show whole in a one-cell box.
    void minusOneFitsItsBox() {
        form_->EM()[0].setText("-1");
        auto* edit = qobject_cast<QLineEdit*>(form_->EM()[0].widget());
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(
                                                  QStyle::PM_DefaultFrameWidth, &option, edit)
                                            : 0;
        const QRect contents =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const int lineEditSideMargin = 2;  // fixed inside QLineEdit
        const QFontMetrics metrics(edit->font());
        QVERIFY2(metrics.horizontalAdvance("-1") <= contents.width() - 2 * lineEditSideMargin,
                 qPrintable(QString("%1 > %2")
                                .arg(metrics.horizontalAdvance("-1"))
                                .arg(contents.width() - 2 * lineEditSideMargin)));
        QVERIFY(metrics.height() <= contents.height());
    }

    void tabWalksTheFocusOrder() {
        QVERIFY(activate(*form_));
        const QStringList order{
            "Pic1",          "RollBTN(0)",   "RollBTN(1)", "RollBTN(2)",    "RollBTN(3)",
            "EM(0)",         "EM(1)",        "EM(2)",      "EM(3)",         "EM(4)",
            "EM(5)",         "EM(6)",        "EM(7)",      "EM(8)",         "inXYZ(0)",
            "inXYZ(1)",      "inXYZ(2)",     "DushXYZ(0)", "DushXYZ(1)",    "DushXYZ(2)",
            "ZoomHSB",       "XYZreflexBTN", "ExitBTN",    "LinePermitCHK", "XYZpolepointpermitCHK",
            "PointGroupCMB", "Pic1"};
        QCOMPARE(QApplication::focusWidget(), form_->Pic1().widget());
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    void altMnemonicsPressTheirButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::newRow("Left") << "RollBTN(0)" << int(Qt::Key_L);
        QTest::newRow("Right") << "RollBTN(1)" << int(Qt::Key_R);
        QTest::newRow("Up") << "RollBTN(2)" << int(Qt::Key_U);
        QTest::newRow("Down") << "RollBTN(3)" << int(Qt::Key_D);
        QTest::newRow("Fix") << "XYZreflexBTN" << int(Qt::Key_F);
        QTest::newRow("Exit") << "ExitBTN" << int(Qt::Key_X);
    }

    void altMnemonicsPressTheirButtons() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QVERIFY(activate(*form_));
        auto* button = qobject_cast<QAbstractButton*>(controlsByName(*form_).at(name)->widget());
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"

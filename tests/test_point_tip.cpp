// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include "form_fixture.h"
#include "model/groups/point_group_catalogue.h"
#include "model/number_text.h"
#include "model/orbit.h"
#include "model/same_image.h"
#include "tip_sweep.h"
#include "ui/toolkit/twips.h"
#include "view/picture.h"
#include "view/point_readout.h"

namespace {

// The circle of a point, in global pixels.
QRect circleOf(const ui::Form1& form, int entry) {
    const int reach = qCeil(ui::twipsToPixels(view::kCircleRadius));
    const QPoint centre = form.Pic1().widget()->mapToGlobal(pixelOf(form, entry));
    return {centre - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)};
}

// Pixels between the pointer's stops when it sweeps the picture.
constexpr int kSweepStep = 3;

QString readoutOf(const ui::Form1& form, int entry, bool polesShown) {
    const model::SceneState& scene = form.sceneState();
    return QString::fromStdString(view::pointReadout(
        scene, view::orbitUnder(scene, model::holohedry(model::cubicAxes())), entry, polesShown));
}

QStringList outputs(const ui::Form1& form) {
    QStringList shown;
    for (std::size_t j = 0; j < form.EM().size(); ++j) {
        shown << QString::fromStdString(form.EM()[j].text());
    }
    for (std::size_t j = 0; j < form.DushXYZ().size(); ++j) {
        shown << QString::fromStdString(form.DushXYZ()[j].text());
    }
    shown << QString::number(form.inXYZdushLBL()[0].backColour());
    return shown;
}

}  // namespace

// Pointing at a circle, or stepping to it with Page Down and Page Up, tells at once beside it
// what the point is, and nothing when the pointer is far from every point.
class PointTipTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    void tipBesideThePoint_data() {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<int>("entry");
        QTest::newRow("a point of the first picture") << QStringList{"2", "5", "1"} << "" << 13;
        QTest::newRow("a corner of (1, 1, 1), six operations on it")
            << QStringList{"1", "1", "1"} << "" << 0;
        QTest::newRow("a hidden pole") << QStringList{"2", "5", "1"} << "" << 48;
        QTest::newRow("after turns, where the point now is")
            << QStringList{"2", "5", "1"} << "RRU" << 0;
    }

    void tipBesideThePoint() {
        QFETCH(QStringList, input);
        QFETCH(QString, turns);
        QFETCH(int, entry);
        for (int k = 0; k < 3; ++k) {
            typeInto(form_->inXYZ()[k], input[k]);
        }
        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        for (const QChar turn : turns) {
            QTest::mouseClick(form_->RollBTN()[QString("LRUD").indexOf(turn)].widget(),
                              Qt::LeftButton);
        }
        QTest::mouseMove(form_->Pic1().widget(), pixelOf(*form_, entry));
        const ui::PointTip& tip = form_->pointTip();
        QTRY_VERIFY(tip.isVisible());
        QCOMPARE(tip.text(), readoutOf(*form_, entry, false));
        QVERIFY2(!tip.geometry().intersects(circleOf(*form_, entry)), "the tip covers the point");
        QCOMPARE(form_->Pic1().widget()->accessibleDescription(), tip.text());
    }

    // Far from every point, or off the picture, no tip is shown.
    void noTipAwayFromThePoints() {
        QWidget* surface = form_->Pic1().widget();
        QTest::mouseMove(surface, pixelOf(*form_, 0));
        QTRY_VERIFY(form_->pointTip().isVisible());
        QTest::mouseMove(surface, QPoint(2, 2));
        QVERIFY(!form_->pointTip().isVisible());
        QTest::mouseMove(surface, pixelOf(*form_, 0));
        QTRY_VERIFY(form_->pointTip().isVisible());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(surface, &leave);
        QVERIFY(!form_->pointTip().isVisible());
        // Back onto the point it left, with the boxes still showing it, the tip comes again.
        QTest::mouseMove(surface, pixelOf(*form_, 0) + QPoint(1, 0));
        QTRY_VERIFY(form_->pointTip().isVisible());
    }

    void pageKeysStepAsPointingWould_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("entry");
        QTest::newRow("Page Down from entry 0") << QList<int>{Qt::Key_PageDown} << 1;
        QTest::newRow("Page Down twice") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << 2;
        QTest::newRow("Page Up from entry 0, round to the last")
            << QList<int>{Qt::Key_PageUp} << 53;
    }

    // Each step shows the matrix, the image, the tint and the tip as pointing at that point
    // would; a pole is stepped to as any other point.
    void pageKeysStepAsPointingWould() {
        QFETCH(QList<int>, keys);
        QFETCH(int, entry);
        QWidget* surface = form_->Pic1().widget();
        QTest::mouseMove(surface, pixelOf(*form_, entry));
        QTRY_VERIFY(form_->pointTip().isVisible());
        const QStringList pointed = outputs(*form_);
        const QString pointedTip = form_->pointTip().text();
        const QRect pointedPlace = form_->pointTip().geometry();

        QTest::mouseMove(surface, QPoint(2, 2));
        surface->setFocus();
        for (const int key : keys) {
            QTest::keyClick(surface, static_cast<Qt::Key>(key));
        }
        QCOMPARE(outputs(*form_), pointed);
        QVERIFY(form_->pointTip().isVisible());
        QCOMPARE(form_->pointTip().text(), pointedTip);
        QCOMPARE(form_->pointTip().geometry(), pointedPlace);
    }

    // Page Down before anything was inspected starts at entry 0, the identity; Page Up at the
    // last entry.
    void pageKeysFromTheStart_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("entry");
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 53;
    }

    void pageKeysFromTheStart() {
        QFETCH(int, key);
        QFETCH(int, entry);
        QWidget* surface = form_->Pic1().widget();
        surface->setFocus();
        QTest::keyClick(surface, static_cast<Qt::Key>(key));
        const model::Matrix& matrix = form_->sceneState().OpMatrix[entry];
        for (std::size_t j = 0; j < form_->EM().size(); ++j) {
            QCOMPARE(form_->EM()[j].text(), model::numberText(matrix[j]));
        }
        QVERIFY(form_->pointTip().isVisible());
        QCOMPARE(form_->pointTip().text(), readoutOf(*form_, entry, false));
    }

    // After Fix the inspected entry shows its image of the new vector, and its tip, when
    // shown, tells of the new orbit, though the pointer has not moved.
    void fixShowsTheNewImage_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("pointerStays");
        QTest::addColumn<QStringList>("image");
        QTest::newRow("the identity, the pointer gone") << 0 << false << QStringList{"7", "5", "1"};
        QTest::newRow("-z,-x,y, its tip shown") << 13 << true << QStringList{"-1", "-7", "5"};
    }

    void fixShowsTheNewImage() {
        QFETCH(int, entry);
        QFETCH(bool, pointerStays);
        QFETCH(QStringList, image);
        QWidget* surface = form_->Pic1().widget();
        QTest::mouseMove(surface, pixelOf(*form_, entry));
        QTRY_VERIFY(form_->pointTip().isVisible());
        const QStringList matrixShown = outputs(*form_).mid(0, model::kMatrixElements);
        if (!pointerStays) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(surface, &leave);
        }
        qobject_cast<QLineEdit*>(form_->inXYZ()[0].widget())->setText("7");
        form_->XYZreflexBTN().widget()->click();
        QCOMPARE(outputs(*form_).mid(0, model::kMatrixElements), matrixShown);
        for (std::size_t j = 0; j < form_->DushXYZ().size(); ++j) {
            QCOMPARE(QString::fromStdString(form_->DushXYZ()[j].text()), image[j]);
        }
        QCOMPARE(form_->pointTip().isVisible(), pointerStays);
        if (pointerStays) {
            QCOMPARE(form_->pointTip().text(), readoutOf(*form_, entry, false));
            QVERIFY(form_->pointTip().text().contains("image (" + image.join(", ") + ")"));
            QCOMPARE(form_->Pic1().widget()->accessibleDescription(), form_->pointTip().text());
        }
    }

    // Wherever the pointer picks a point, the tip lies clear of the pointer and of all the
    // reach the point is picked from: a tip under the pointer would take it off the picture and
    // hide, again at each move.
    void tipNeverUnderThePointer() {
        const std::vector<TipSeen> seen = tipsOverThePicture(*form_, kSweepStep);
        QVERIFY(seen.size() > 100);
        for (const TipSeen& one : seen) {
            QVERIFY2(!one.tip.contains(one.pointer),
                     qPrintable(QString("the tip covers the pointer at %1, %2")
                                    .arg(one.pointer.x())
                                    .arg(one.pointer.y())));
            QVERIFY(!one.tip.intersects(one.reach));
        }
    }

    // A point far beyond the picture's edge, stepped to from the keyboard, has its tip at the
    // edge nearest to it.
    void tipOfAPointOffThePictureStaysAtItsEdge() {
        typeInto(form_->inXYZ()[0], "1e20");
        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        QWidget* surface = form_->Pic1().widget();
        surface->setFocus();
        // To entry 1 and back to entry 0, whose image (1e20, 5, 1) lies far to the right.
        QTest::keyClick(surface, Qt::Key_PageDown);
        QTest::keyClick(surface, Qt::Key_PageUp);
        const ui::PointTip& tip = form_->pointTip();
        QVERIFY(tip.isVisible());
        QVERIFY(form_->sceneState().ScreenX[0] > 1e6);
        const QRect picture(surface->mapToGlobal(QPoint(0, 0)), surface->size());
        QVERIFY2(tip.geometry().intersects(picture.adjusted(-20, -20, 20, 20)),
                 "the tip is not beside the picture");
    }

    // A box whose text does not fit shows it whole in its tip; after Fix an input box whose
    // number is not its whole text says what it was read as, until the user edits it.
    void boxesTellWhatTheyDoNotShow() {
        typeInto(form_->inXYZ()[0], "123.456");
        typeInto(form_->inXYZ()[1], "1,5");
        // A typographic minus, as pasted from a document.
        qobject_cast<QLineEdit*>(form_->inXYZ()[2].widget())->setText(QString("\u22125"));
        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        QCOMPARE(form_->inXYZ()[0].widget()->toolTip(), QString("123.456"));
        QVERIFY(form_->inXYZ()[1].widget()->toolTip().endsWith("read as 1"));
        QVERIFY(form_->inXYZ()[2].widget()->toolTip().endsWith("read as 0"));
        // Edited to a plain number, the box says nothing more.
        form_->inXYZ()[1].widget()->setFocus();
        QTest::keyClick(form_->inXYZ()[1].widget(), Qt::Key_End);
        QTest::keyClick(form_->inXYZ()[1].widget(), Qt::Key_Backspace);
        QTest::keyClick(form_->inXYZ()[1].widget(), Qt::Key_Backspace);
        QCOMPARE(form_->inXYZ()[1].widget()->toolTip(), QString());

        // Far from every point: entry 0, the identity, shows the input itself.
        QTest::mouseMove(form_->Pic1().widget(), QPoint(3, 5));
        QCOMPARE(form_->DushXYZ()[0].text(), std::string("123.456"));
        QCOMPARE(form_->DushXYZ()[0].widget()->toolTip(), QString("123.456"));
        QCOMPARE(form_->DushXYZ()[1].widget()->toolTip(), QString());
        QCOMPARE(form_->EM()[0].widget()->toolTip(), QString());
    }

    // The matrix and image boxes show values only: typing changes nothing, but the value can
    // still be reached with Tab, selected and copied.
    void displayBoxesAreReadOnly() {
        QTest::mouseMove(form_->Pic1().widget(), pixelOf(*form_, 1));
        for (ui::TextBox* box : {&form_->EM()[0], &form_->EM()[8], &form_->DushXYZ()[2]}) {
            auto* edit = qobject_cast<QLineEdit*>(box->widget());
            const std::string before = box->text();
            edit->setFocus();
            QTest::keyClicks(edit, "9");
            QCOMPARE(box->text(), before);
            QVERIFY(edit->focusPolicy() & Qt::TabFocus);
            edit->selectAll();
            QCOMPARE(edit->selectedText().toStdString(), before);
        }
        auto* input = qobject_cast<QLineEdit*>(form_->inXYZ()[0].widget());
        QVERIFY(!input->isReadOnly());
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(PointTipTest)
#include "test_point_tip.moc"

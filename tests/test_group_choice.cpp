// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QtTest>
#include <algorithm>

#include "form_fixture.h"
#include "model/groups/point_group_catalogue.h"
#include "model/operation_table.h"
#include "model/sites/group_orbit.h"
#include "ui/picture/picture_box.h"

using ui::DrawCall;

namespace {

// Entry 3 of the table is the mirror m x,y,y, which 432 lacks; entry 1 is 3+ x,x,x.
constexpr int kMirrorOutside432 = 3;
constexpr int kThreeFoldOf432 = 1;

int circles(const ui::Form1& form) {
    const auto& calls = form.Pic1().drawnSinceClear();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Kind::Circle;
    }));
}

void choose(ui::Form1& form, const QString& name) {
    QVERIFY2(chooseGroup(form, name), qPrintable(name));
}

// The circle drawn at an entry's place, if any.
const DrawCall* circleAt(const ui::Form1& form, int entry) {
    const model::SceneState& state = form.sceneState();
    for (const DrawCall& call : form.Pic1().drawnSinceClear()) {
        if (call.kind == DrawCall::Kind::Circle &&
            call.x1 == static_cast<float>(state.ScreenX[entry]) &&
            call.y1 == static_cast<float>(state.ScreenY[entry])) {
            return &call;
        }
    }
    return nullptr;
}

}  // namespace

// The point group chosen beside DispPolePoint: the picture draws and picks its operations only,
// and the vector can be put onto any of its special positions.
class GroupChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    // Every class of both families under a header of its axes, m-3m first, each with its
    // order, Schoenflies symbol and orientation in the list; a header chooses nothing.
    void chooserListsTheGroupsAndStartsAtTheCube() {
        QComboBox* box = form_->PointGroupCMB().widget();
        // The list is made when first used, as here by the keyboard's focus.
        QCOMPARE(box->count(), 1);
        QVERIFY(activate(*form_));
        box->setFocus();
        QCOMPARE(box->count(), 2 + 33 + 32);
        QCOMPARE(box->currentText(), QString("m-3m"));
        QCOMPARE(form_->pointGroup().name, std::string("m-3m"));
        const QAbstractItemModel* rows = box->model();
        QCOMPARE(rows->index(0, 0).data().toString(), QString("Cubic axes"));
        QCOMPARE(rows->flags(rows->index(0, 0)) & Qt::ItemIsEnabled, Qt::NoItemFlags);
        QCOMPARE(rows->index(1, 1).data().toString(), QString("48"));
        QCOMPARE(rows->index(1, 2).data().toString(), QString("Oh"));
        QCOMPARE(rows->index(34, 0).data().toString(), QString("Hexagonal axes"));
        QCOMPARE(rows->index(35, 0).data().toString(), QString("6/mmm"));
        QCOMPARE(rows->index(66, 0).data().toString(), QString("1:H"));
        const int diagonal = box->findText("mm2[110]");
        QVERIFY(diagonal > 0);
        QVERIFY(rows->index(diagonal, 3).data().toString().contains("[110]"));
        QCOMPARE(box->findText("mm2") != box->findText("2.mm"), true);
        box->setCurrentIndex(34);
        QCOMPARE(form_->pointGroup().name, std::string("m-3m"));
    }

    // Under 432 the orbit of (2, 5, 1) is 24 circles, each with its line, and a point of an
    // operation outside 432 is neither drawn nor picked.
    void pictureDrawsOnlyTheGroup() {
        const auto clears = form_->Pic1().clearCount();
        choose(*form_, "432");
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        QCOMPARE(circles(*form_), 24);
        QCOMPARE(form_->Pic1().drawnSinceClear().size(), std::size_t{48});
        QVERIFY(circleAt(*form_, kMirrorOutside432) == nullptr);
        QVERIFY(circleAt(*form_, kThreeFoldOf432) != nullptr);

        const model::SceneState& state = form_->sceneState();
        form_->Pic1_MouseMove(static_cast<float>(state.ScreenX[kMirrorOutside432]),
                              static_cast<float>(state.ScreenY[kMirrorOutside432]));
        QVERIFY(form_->EM()[4].text() != "0" || form_->EM()[5].text() != "1");  // not m x,y,y
        form_->Pic1_MouseMove(static_cast<float>(state.ScreenX[kThreeFoldOf432]),
                              static_cast<float>(state.ScreenY[kThreeFoldOf432]));
        QCOMPARE(form_->EM()[2].text(), std::string("1"));  // z,x,y: row 1 is 0 0 1
    }

    // The other operations come back as dim rings without lines, and still cannot be picked.
    void otherOperationsDimmed() {
        choose(*form_, "432");
        form_->ShowOthersMNU().trigger();
        QCOMPARE(circles(*form_), 48);
        QCOMPARE(form_->Pic1().drawnSinceClear().size(), std::size_t{48 + 24});
        const DrawCall* dim = circleAt(*form_, kMirrorOutside432);
        QVERIFY(dim != nullptr);
        // Entry 3 is red, 255, 0, 0, in the first sign block; its ring keeps 30 % of it.
        QCOMPARE(dim->colour, model::colourValue(76, 0, 0));
        QCOMPARE(circleAt(*form_, kThreeFoldOf432)->colour, model::colourValue(255, 0, 0));
        QVERIFY(!form_->drawnEntries().test(kMirrorOutside432));
        form_->ShowOthersMNU().trigger();
        QCOMPARE(circles(*form_), 24);
    }

    // Each special position of the group in the picture's menu puts the vector onto it, near
    // where it was, and "Fix" takes it.
    void vectorPutOntoEachPosition_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("site");
        QTest::newRow("4/mmm's m.2m") << "4/mmm"
                                      << "4 \u00b7 m.2m \u00b7 x,x,0"
                                      << "m.2m";
        QTest::newRow("m-3m's m.m2") << "m-3m"
                                     << "12 \u00b7 m.m2 \u00b7 0,y,y"
                                     << "m.m2";
        QTest::newRow("m-3's origin") << "m-3"
                                      << "1 \u00b7 m-3. \u00b7 0,0,0"
                                      << "m-3.";
        QTest::newRow("23's axis") << "23"
                                   << "6 \u00b7 2.. \u00b7 x,0,0"
                                   << "2..";
    }

    void vectorPutOntoEachPosition() {
        QFETCH(QString, group);
        QFETCH(QString, item);
        QFETCH(QString, site);
        choose(*form_, group);
        QAction* chosen = nullptr;
        emit form_->PositionsMNU().aboutToShow();
        for (QAction* action : form_->PositionsMNU().actions()) {
            chosen = action->text() == item ? action : chosen;
        }
        QVERIFY2(chosen != nullptr, qPrintable(item));
        chosen->trigger();
        const model::Vec3& input = form_->sceneState().InVec;
        QCOMPARE(QString::fromStdString(model::groupOrbit(form_->pointGroup(), input).siteSymmetry),
                 site);
        // What the boxes say is what was taken, and the tip tells of the position.
        QCOMPARE(form_->sceneState().OrbitPoint[0], input);
        form_->Pic1().widget()->setFocus();
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_PageDown);
        QTRY_VERIFY(form_->pointTipShown());
        const QString tip = form_->pointTip().text();
        QVERIFY2(tip.contains(QString("under %1 (").arg(group)), qPrintable(tip));
        QVERIFY2(tip.endsWith("site symmetry " + site), qPrintable(tip));
        // The menu, opened again, checks the position the vector is now on, and no other.
        emit form_->PositionsMNU().aboutToShow();
        for (QAction* action : form_->PositionsMNU().actions()) {
            QCOMPARE(action->isChecked(), action->text() == item);
        }
    }

    // After another group is chosen, an inspected operation the group still holds is shown
    // afresh; one it lacks, or any after the family changes, is no longer shown, and the boxes,
    // the tint and the stereogram show nothing inspected, as at start-up.
    void inspectionKeptOrClearedOnAGroupChange_data() {
        QTest::addColumn<int>("steps");  // Page Down presses from nothing inspected
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("kept");
        QTest::newRow("m x,y,y, which m-3 lacks") << 4 << "m-3" << false;
        QTest::newRow("3+ x,x,x, which 432 holds") << 2 << "432" << true;
        QTest::newRow("the identity, in hexagonal axes") << 1 << "6/mmm" << false;
    }

    void inspectionKeptOrClearedOnAGroupChange() {
        QFETCH(int, steps);
        QFETCH(QString, group);
        QFETCH(bool, kept);
        const QStringList atStartUp = inspectionBoxes(*form_);
        const model::ColourValue startTint = form_->inXYZdushLBL()[0].backColour();
        form_->ShowStereogramMNU().setChecked(true);
        QWidget* picture = form_->Pic1().widget();
        picture->setFocus();
        for (int k = 0; k < steps; ++k) {
            QTest::keyClick(picture, Qt::Key_PageDown);
        }
        const QStringList inspected = inspectionBoxes(*form_);
        QVERIFY(inspected != atStartUp);
        choose(*form_, group);
        const ui::StereogramView& stereogram = form_->stereogramWindow()->view();
        if (kept) {
            QCOMPARE(inspectionBoxes(*form_), inspected);
            QVERIFY(stereogram.highlight().has_value());
        } else {
            QCOMPARE(inspectionBoxes(*form_), atStartUp);
            QCOMPARE(form_->inXYZdushLBL()[0].backColour(), startTint);
            QVERIFY(!stereogram.highlight().has_value());
            // Fix with another vector shows no operation's image of it either.
            typeInto(form_->inXYZ()[0], "1");
            form_->XYZreflexBTN().widget()->click();
            QCOMPARE(inspectionBoxes(*form_), atStartUp);
        }
    }

    // Choosing a group of hexagonal axes puts their 24 operations and the poles in the table,
    // keeps the typed numbers, and the grid times them is the image the boxes show.
    void hexagonalGroupTakesItsOwnTable() {
        choose(*form_, "6/mmm");
        const model::SceneState& state = form_->sceneState();
        QCOMPARE(model::entryCount(state), 30);
        QCOMPARE(state.InVec, (model::Vec3{2, 5, 1}));
        QCOMPARE(circles(*form_), 24);
        // Entry 1 is 3+ 0,0,z: -y,x-y,z.
        QCOMPARE(state.OpMatrix[1], (model::Matrix{0, -1, 0, 1, -1, 0, 0, 0, 1}));
        form_->Pic1_MouseMove(static_cast<float>(state.ScreenX[1]),
                              static_cast<float>(state.ScreenY[1]));
        QCOMPARE(inspectionBoxes(*form_),
                 (QStringList{"0", "-1", "0", "1", "-1", "0", "0", "0", "1", "-5", "-3", "1"}));
        QVERIFY(
            form_->pointTip().text().contains("under 6/mmm (D6h, hexagonal axes): 24 distinct "
                                              "points"));
        choose(*form_, "m-3m");
        QCOMPARE(model::entryCount(state), 54);
        QCOMPARE(circles(*form_), 48);
    }

    // Page Down walks through the group's operations and the poles, as the picture draws them.
    void pageDownStepsThroughTheGroup() {
        choose(*form_, "4/mmm");
        QWidget* picture = form_->Pic1().widget();
        picture->setFocus();
        QSet<QString> visited;
        for (int k = 0; k < 16 + 6; ++k) {
            QTest::keyClick(picture, Qt::Key_PageDown);
            visited << form_->pointTip().text().section('\n', 0, 0).section(' ', 1, 1);
        }
        QCOMPARE(visited.size(), 16 + 6);
        QVERIFY(!visited.contains("3:"));  // m x,y,y lies outside 4/mmm
        QVERIFY(visited.contains("12:"));  // 2 0,0,z
        QVERIFY(visited.contains("53:"));  // the pole -z
        QVERIFY(form_->pointTip().text().contains("under 4/mmm (D4h): "));
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(GroupChoiceTest)
#include "test_group_choice.moc"

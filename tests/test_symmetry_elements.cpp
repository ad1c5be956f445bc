// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <algorithm>

#include "form_fixture.h"
#include "group_choice.h"
#include "stereogram_fixture.h"
#include "window_scene.h"

using ui::DrawCall;

namespace {

// Under 4/mmm, of (2, 5, 1): entry 10 is 4+ 0,0,z, entry 4 the mirror x,x,z, entry 30 the
// mirror x,y,0.
constexpr int kFourPlus = 10;
constexpr int kMirrorXX = 4;
constexpr int kMirrorZ = 30;
// Of (0, 0, 3) under 4/mmm the images on the 4-fold axis: the vector's own, and m x,y,0's.
constexpr int kUpOnTheAxis = 0;
constexpr int kDownOnTheAxis = kMirrorZ;
// How far, in twips, a point may stand off the line its axis is drawn along.
constexpr double kOnTheLine = 0.5;

bool isElement(const DrawCall& call) {
    return call.kind != DrawCall::Kind::Circle;
}

std::vector<DrawCall> litCalls(const ui::Form1& form) {
    std::vector<DrawCall> lit;
    const model::ColourValue highlight = pictureHighlight(form);
    for (const DrawCall& call : form.Pic1.drawnSinceClear()) {
        if (isElement(call) && call.colour == highlight) {
            lit.push_back(call);
        }
    }
    return lit;
}

int brightness(model::ColourValue colour) {
    return std::max({model::redOf(colour), model::greenOf(colour), model::blueOf(colour)});
}

// Steps with Page Down until the entry is inspected, as a user would.
void pageTo(ui::Form1& form, int entry) {
    for (int k = 0; k < model::kMostEntries && form.inspectedEntry() != entry; ++k) {
        QTest::keyClick(form.Pic1.widget(), Qt::Key_PageDown);
    }
}

}  // namespace

// The point group's symmetry elements beneath the points, and the inspected entry's lit.
class SymmetryElementsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
        chooseGroupNamed(*form_, "4/mmm");
    }

    void cleanup() { form_.reset(); }

    // Off at first, so the picture is the design's; checked, the elements come first, beneath
    // the points, dimmer than every one of them; unchecked, the picture is as it was.
    void drawnBeneathThePointsWhenChecked() {
        QVERIFY(!form_->elements.ShowElementsMNU.isChecked());
        const std::vector<DrawCall> without = form_->Pic1.drawnSinceClear();
        QVERIFY(std::none_of(without.begin(), without.end(),
                             [](const DrawCall& c) { return c.kind == DrawCall::Kind::Polygon; }));

        form_->elements.ShowElementsMNU.trigger();
        const std::vector<DrawCall>& with = form_->Pic1.drawnSinceClear();
        const auto firstCircle = std::find_if(with.begin(), with.end(), [](const DrawCall& c) {
            return c.kind == DrawCall::Kind::Circle;
        });
        QVERIFY(firstCircle != with.begin());
        QVERIFY(std::all_of(with.begin(), firstCircle, isElement));
        QCOMPARE(std::vector<DrawCall>(firstCircle, with.end()).size(), without.size());
        int dimmestPoint = 255;
        for (auto call = firstCircle; call != with.end(); ++call) {
            if (call->kind == DrawCall::Kind::Circle) {
                dimmestPoint = std::min(dimmestPoint, brightness(call->colour));
            }
        }
        for (auto call = with.begin(); call != firstCircle; ++call) {
            QVERIFY(brightness(call->colour) < dimmestPoint);
            // A disc lets the points and the other elements through.
            QVERIFY(call->kind != DrawCall::Kind::Polygon || call->fillOpacity < 1 ||
                    call->corners.boundingRect().width() < 2 * view::kSymbolScale);
        }

        form_->elements.ShowElementsMNU.trigger();
        QCOMPARE(form_->Pic1.drawnSinceClear(), without);
    }

    void inspectionLightsItsElement_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("litLines");
        QTest::addColumn<int>("litPolygons");
        for (const char* how : {"pointing", "Page Down", "the stereogram"}) {
            QTest::addRow("%s at 4+, its axis", how) << how << kFourPlus << 2 << 4;
            QTest::addRow("%s at m x,x,z, its disc", how) << how << kMirrorXX << 0 << 1;
            QTest::addRow("%s at the identity, nothing", how) << how << 0 << 0 << 0;
        }
    }

    // Pointing at a point, Page Down and pointing at the stereogram's image all light the
    // inspected operation's element in the highlight colour, as the stereogram does.
    void inspectionLightsItsElement() {
        QFETCH(QString, how);
        QFETCH(int, entry);
        QFETCH(int, litLines);
        QFETCH(int, litPolygons);
        form_->elements.ShowElementsMNU.trigger();
        if (how == "pointing") {
            QTest::mouseMove(form_->Pic1.widget(), QPoint(1, 1));
            QTest::mouseMove(form_->Pic1.widget(), pixelOf(*form_, entry));
        } else if (how == "Page Down") {
            form_->Pic1.widget()->setFocus();
            pageTo(*form_, entry);
        } else {
            form_->ShowStereogramMNU.setChecked(true);
            ui::StereogramWindow& stereogram = *form_->stereogramWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&stereogram));
            const model::Vec3 image = form_->sceneState().OrbitPoint[entry];
            // From elsewhere, so that the move is one even where the last row left the pointer.
            QTest::mouseMove(&stereogram.view(), QPoint(1, 1));
            QTest::mouseMove(&stereogram.view(),
                             fixture::placeOf(stereogram.view().frame(), image).toPoint());
        }
        QTRY_COMPARE(form_->inspectedEntry().value_or(-1), entry);
        const std::vector<DrawCall> lit = litCalls(*form_);
        QCOMPARE(std::count_if(lit.begin(), lit.end(),
                               [](const DrawCall& c) { return c.kind == DrawCall::Kind::Line; }),
                 litLines);
        QCOMPARE(std::count_if(lit.begin(), lit.end(),
                               [](const DrawCall& c) { return c.kind == DrawCall::Kind::Polygon; }),
                 litPolygons);
    }

    void elementsTurnWithThePoints_data() {
        QTest::addColumn<QString>("turns");
        QTest::newRow("unturned") << "";
        QTest::newRow("turned about both axes") << "RRUU";
        QTest::newRow("many, both ways") << "LDDLULLD";
    }

    // However the view has turned, the lit 4-fold axis is drawn through the points that lie on
    // it, from its far end to the centre.
    void elementsTurnWithThePoints() {
        QFETCH(QString, turns);
        setUpScene(*form_, {{"0", "0", "3"}, false, true, -400, turns});
        form_->elements.ShowElementsMNU.trigger();
        form_->inspectEntry(kFourPlus);
        const std::vector<DrawCall> lit = litCalls(*form_);
        std::vector<DrawCall> lines;
        std::copy_if(lit.begin(), lit.end(), std::back_inserter(lines),
                     [](const DrawCall& c) { return c.kind == DrawCall::Kind::Line; });
        QCOMPARE(lines.size(), std::size_t{2});
        const model::SceneState& scene = form_->sceneState();
        for (const int entry : {kUpOnTheAxis, kDownOnTheAxis}) {
            const QPointF point(scene.ScreenX[entry], scene.ScreenY[entry]);
            const bool onALine = std::any_of(lines.begin(), lines.end(), [&](const DrawCall& l) {
                const QPointF along = QPointF(l.x1, l.y1) - QPointF(l.x2, l.y2);
                const QPointF toPoint = point - QPointF(l.x2, l.y2);
                const double cross = along.x() * toPoint.y() - along.y() * toPoint.x();
                const double share =
                    QPointF::dotProduct(toPoint, along) / QPointF::dotProduct(along, along);
                return std::abs(cross) / std::hypot(along.x(), along.y()) < kOnTheLine &&
                       share > 0 && share < 1;
            });
            QVERIFY2(onALine, qPrintable(QString::number(entry)));
        }
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(SymmetryElementsTest)
#include "test_symmetry_elements.moc"

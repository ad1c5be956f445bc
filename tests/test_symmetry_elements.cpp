// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <algorithm>

#include "form_fixture.h"
#include "stereogram_fixture.h"
#include "window_scene.h"

using ui::DrawCall;

namespace {

// Under 4/mmm, of (2, 5, 1): entry 10 is 4+ 0,0,z, entry 4 the mirror x,x,z, entry 30 the
// mirror x,y,0.
constexpr int kFourPlus = 10;
constexpr int kMirrorXX = 4;
constexpr int kMirrorZ = 30;
// Under 6/mmm, in hexagonal axes: entry 5 is 6+ 0,0,z, entry 21 the mirror x,x,z, entry 15 the
// mirror x,y,0, entry 6 the 2-fold axis x,x,0, entry 10 the 2-fold axis x,2x,0 and entry 3 the
// 2-fold axis 0,0,z.
constexpr int kSixPlus = 5;
constexpr int kTwoAlongXX = 6;
constexpr int kHexagonalMirrorXX = 21;
constexpr int kHexagonalMirrorZ = 15;
constexpr int kTwoAlongX2X = 10;
constexpr int kTwoAlongC = 3;
// The vector's own image.
constexpr int kIdentity = 0;
// How far, in twips, a point may stand off the line its axis is drawn along.
constexpr double kOnTheLine = 0.5;

bool isElement(const DrawCall& call) {
    return call.kind != DrawCall::Kind::Circle;
}

std::vector<DrawCall> litCalls(const ui::Form1& form) {
    std::vector<DrawCall> lit;
    const model::ColourValue highlight = pictureHighlight(form);
    for (const DrawCall& call : form.Pic1().drawnSinceClear()) {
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
    for (int k = 0; k < model::kMostEntries && form.inspection().inspected() != entry; ++k) {
        QTest::keyClick(form.Pic1().widget(), Qt::Key_PageDown);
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
        QVERIFY(chooseGroup(*form_, "4/mmm"));
    }

    void cleanup() { form_.reset(); }

    // Off at first, so the picture is the design's; checked, the elements come first, beneath
    // the points, dimmer than every one of them; unchecked, the picture is as it was.
    void drawnBeneathThePointsWhenChecked() {
        QVERIFY(!form_->ShowElementsMNU().isChecked());
        const std::vector<DrawCall> without = form_->Pic1().drawnSinceClear();
        QVERIFY(std::none_of(without.begin(), without.end(),
                             [](const DrawCall& c) { return c.kind == DrawCall::Kind::Polygon; }));

        form_->ShowElementsMNU().trigger();
        const std::vector<DrawCall>& with = form_->Pic1().drawnSinceClear();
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

        form_->ShowElementsMNU().trigger();
        QCOMPARE(form_->Pic1().drawnSinceClear(), without);
    }

    void inspectionLightsItsElement_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("litLines");
        QTest::addColumn<int>("litPolygons");
        for (const char* how : {"pointing", "Page Down", "the stereogram"}) {
            QTest::addRow("%s at 4+, its axis", how) << "4/mmm" << how << kFourPlus << 2 << 4;
            QTest::addRow("%s at m x,x,z, its disc", how) << "4/mmm" << how << kMirrorXX << 0 << 1;
            QTest::addRow("%s at the identity, nothing", how)
                << "4/mmm" << how << kIdentity << 0 << 0;
            QTest::addRow("6/mmm, %s at 6+, its axis", how) << "6/mmm" << how << kSixPlus << 2 << 4;
            QTest::addRow("6/mmm, %s at 2 x,x,0, its axis", how)
                << "6/mmm" << how << kTwoAlongXX << 2 << 4;
        }
        // In the stereogram, each of 6/mmm's vertical mirrors has its image where a 2-fold axis
        // of a lower entry has its own, and the lower one is picked there.
        for (const char* how : {"pointing", "Page Down"}) {
            QTest::addRow("6/mmm, %s at m x,x,z, its disc", how)
                << "6/mmm" << how << kHexagonalMirrorXX << 0 << 1;
        }
    }

    // Pointing at a point, Page Down and pointing at the stereogram's image all light the
    // inspected operation's element in the highlight colour, as the stereogram does.
    void inspectionLightsItsElement() {
        QFETCH(QString, group);
        QFETCH(QString, how);
        QFETCH(int, entry);
        QFETCH(int, litLines);
        QFETCH(int, litPolygons);
        QVERIFY(chooseGroup(*form_, group));
        form_->ShowElementsMNU().trigger();
        if (how == "pointing") {
            QTest::mouseMove(form_->Pic1().widget(), QPoint(1, 1));
            QTest::mouseMove(form_->Pic1().widget(), pixelOf(*form_, entry));
        } else if (how == "Page Down") {
            form_->Pic1().widget()->setFocus();
            pageTo(*form_, entry);
        } else {
            form_->ShowStereogramMNU().setChecked(true);
            ui::StereogramWindow& stereogram = *form_->stereogramWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&stereogram));
            const model::Vec3 image = form_->sceneState().OrbitPoint[entry];
            // From elsewhere, so that the move is one even where the last row left the pointer.
            QTest::mouseMove(&stereogram.view(), QPoint(1, 1));
            QTest::mouseMove(&stereogram.view(),
                             fixture::placeOf(stereogram.view().frame(), image).toPoint());
        }
        QTRY_COMPARE(form_->inspection().inspected().value_or(-1), entry);
        const std::vector<DrawCall> lit = litCalls(*form_);
        QCOMPARE(std::count_if(lit.begin(), lit.end(),
                               [](const DrawCall& c) { return c.kind == DrawCall::Kind::Line; }),
                 litLines);
        QCOMPARE(std::count_if(lit.begin(), lit.end(),
                               [](const DrawCall& c) { return c.kind == DrawCall::Kind::Polygon; }),
                 litPolygons);
    }

    void elementsTurnWithThePoints_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("vector");
        QTest::addColumn<int>("litEntry");
        // The vector's own image and another on the same axis.
        QTest::addColumn<int>("alsoOnTheAxis");
        QTest::addColumn<QString>("turns");
        const QStringList upC{"0", "0", "3"};
        QTest::newRow("4 along z, unturned") << "4/mmm" << upC << kFourPlus << kMirrorZ << "";
        QTest::newRow("4 along z, turned about both axes")
            << "4/mmm" << upC << kFourPlus << kMirrorZ << "RRUU";
        QTest::newRow("4 along z, many turns, both ways")
            << "4/mmm" << upC << kFourPlus << kMirrorZ << "LDDLULLD";
        QTest::newRow("6/mmm, 6 along c, turned")
            << "6/mmm" << upC << kSixPlus << kHexagonalMirrorZ << "RRUU";
        // [120] in hexagonal axes stands along Cartesian y, across a1.
        QTest::newRow("6/mmm, 2 along x,2x,0, turned")
            << "6/mmm" << QStringList{"1", "2", "0"} << kTwoAlongX2X << kTwoAlongC << "LDDLU";
    }

    // However the view has turned, the lit axis is drawn through the points that lie on it,
    // from its far end to the centre.
    void elementsTurnWithThePoints() {
        QFETCH(QString, group);
        QFETCH(QStringList, vector);
        QFETCH(int, litEntry);
        QFETCH(int, alsoOnTheAxis);
        QFETCH(QString, turns);
        QVERIFY(chooseGroup(*form_, group));
        setUpScene(*form_, {vector, false, true, -400, turns});
        form_->ShowElementsMNU().trigger();
        form_->inspection().inspect(static_cast<std::int16_t>(litEntry));
        const std::vector<DrawCall> lit = litCalls(*form_);
        std::vector<DrawCall> lines;
        std::copy_if(lit.begin(), lit.end(), std::back_inserter(lines),
                     [](const DrawCall& c) { return c.kind == DrawCall::Kind::Line; });
        QCOMPARE(lines.size(), std::size_t{2});
        const model::SceneState& scene = form_->sceneState();
        for (const int entry : {kIdentity, alsoOnTheAxis}) {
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

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "form_fixture.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "scene_fixture.h"
#include "ui/picture/picture_image.h"
#include "ui/picture/picture_writer.h"
#include "ui/toolkit/twips.h"
#include "view/axes.h"

using ui::DrawCall;

namespace {

// Along an axis, so that the images of the vector lie on the axes' ends.
const QStringList kOnTheXAxis{"3", "0", "0"};
constexpr double kLength = 3;
// Two half axes for each of the three, then their letters.
constexpr std::size_t kFirstLetter = 6;
const QStringList kLetters{"x", "y", "z"};

// The operation that takes the vector to `image`.
int entryWithImage(const model::SceneState& state, const model::Vec3& image) {
    for (int entry = 0; entry < kCubicFirstPole; ++entry) {
        if (model::applyMatrix(state.OpMatrix[entry], state.InVec) == image) {
            return entry;
        }
    }
    return -1;
}

bool endsAtPoint(const DrawCall& line, const model::SceneState& state, int entry) {
    return line.kind == DrawCall::Kind::Line && entry >= 0 &&
           line.x1 == static_cast<float>(state.ScreenX[entry]) &&
           line.y1 == static_cast<float>(state.ScreenY[entry]);
}

}  // namespace

// The axes drawn beneath the points, through the window as a user turns the view.
class AxesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
        for (int k = 0; k < kOnTheXAxis.size(); ++k) {
            typeInto(form_->inXYZ()[k], kOnTheXAxis[k]);
        }
        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        form_->ShowAxesMNU().trigger();
    }

    void cleanup() { form_.reset(); }

    void axesTurnWithThePoints_data() {
        QTest::addColumn<QString>("turns");
        QTest::addColumn<bool>("fixAfter");
        QTest::newRow("unturned") << "" << false;
        QTest::newRow("one turn") << "R" << false;
        QTest::newRow("turns about both axes") << "RRUU" << false;
        QTest::newRow("many, both ways") << "LDDLULLD" << false;
        QTest::newRow("turned, then fixed") << "RRUU" << true;
    }

    // Each axis's ends are where the images of the vector on that axis are drawn, however the
    // view has turned; "Fix" brings both back unturned.
    void axesTurnWithThePoints() {
        QFETCH(QString, turns);
        QFETCH(bool, fixAfter);
        for (const QChar letter : turns) {
            QTest::mouseClick(form_->RollBTN()[QString("LRUD").indexOf(letter)].widget(),
                              Qt::LeftButton);
        }
        if (fixAfter) {
            QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        }
        const model::SceneState& state = form_->sceneState();
        const std::vector<DrawCall>& calls = form_->Pic1().drawnSinceClear();
        // Then a circle and a centre line for each point.
        QCOMPARE(calls.size(), kFirstLetter + model::kDimensions + 2 * kCubicFirstPole);
        for (int k = 0; k < model::kDimensions; ++k) {
            model::Vec3 end{};
            end[k] = kLength;
            const model::Vec3 opposite{-end[0], -end[1], -end[2]};
            QVERIFY2(endsAtPoint(calls[2 * k], state, entryWithImage(state, end)),
                     qPrintable(kLetters[k] + " axis, positive end"));
            QVERIFY2(endsAtPoint(calls[2 * k + 1], state, entryWithImage(state, opposite)),
                     qPrintable(kLetters[k] + " axis, negative end"));
            const DrawCall& letter = calls[kFirstLetter + k];
            QCOMPARE(letter.kind, DrawCall::Kind::Text);
            QCOMPARE(letter.text, kLetters[k]);
        }
        // Beneath the points: the first circle follows the axes.
        QCOMPARE(calls[kFirstLetter + model::kDimensions].kind, DrawCall::Kind::Circle);
    }

    // The letters reach the pixels of the picture and, as text, its SVG.
    void lettersArePaintedAndWrittenAsText() {
        const std::vector<DrawCall>& calls = form_->Pic1().drawnSinceClear();
        std::vector<DrawCall> withoutLetters;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(withoutLetters),
                     [](const DrawCall& call) { return call.kind != DrawCall::Kind::Text; });
        const QImage picture = form_->Pic1().picture();
        const double ratio = picture.devicePixelRatio();
        const QImage unlettered = ui::pictureImage(withoutLetters, form_->Pic1().backColour(),
                                                   form_->Pic1().widget()->size(), ratio);
        const DrawCall& letter = calls[kFirstLetter];
        const int side = static_cast<int>(ui::twipsToPixels(view::kAxisLabelHeight) * ratio);
        const QRect around(QPoint(static_cast<int>(ui::twipsToPixels(letter.x1) * ratio),
                                  static_cast<int>(ui::twipsToPixels(letter.y1) * ratio)) -
                               QPoint(side, side) / 2,
                           QSize(side, side));
        QVERIFY2(picture.copy(around) != unlettered.copy(around), "no ink where the x is");

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("axes.svg");
        const auto error = ui::writePicture(form_->Pic1(), path.toStdString());
        QVERIFY2(!error, error->c_str());
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(svg.readAll());
        for (const QString& name : kLetters) {
            QVERIFY2(content.contains(QRegularExpression("<text[^>]*>" + name + "</text>")),
                     qPrintable(name));
        }
    }

private:
    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(AxesTest)
#include "scene_fixture.h"
#include "test_axes.moc"

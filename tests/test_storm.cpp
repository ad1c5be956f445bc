// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtTest>
#include <cmath>
#include <random>

#include "form_fixture.h"
#include "model/lenient_number.h"
#include "model/orbit.h"
#include "read_back.h"
#include "storm_texts.h"
#include "ui/toolkit/twips.h"
#include "view/inspection.h"

namespace {

// The count can be set from outside, for a quick run or a longer one.
constexpr char kEventCountVariable[] = "TESSIVANE_STORM_EVENTS";
constexpr int kDefaultEventCount = 100000;
constexpr std::mt19937::result_type kSeed = 20240605;
// The event loop runs this often, so that the surface also paints what it was handed.
constexpr int kEventsPerPaint = 32;
// Typing appends to a text only while it is shorter than this, else it replaces it.
constexpr int kLongestAppendedText = 40;
// How far a pointer near a point lands from it in each direction, in pixels: mostly within
// the pick radius of about 17 pixels, sometimes just outside it.
constexpr double kPointerJitter = 14;
// The program may also set zoom values beyond the bar's range, up to this far.
constexpr int kFarZoom = 32767;

enum class Kind {
    Type,
    Fix,
    Roll,
    CheckBox,
    ZoomStep,
    ZoomSet,
    ClickPicture,
    MoveOnSurface,
    MoveElsewhere
};
constexpr std::array kKindNames{"type",          "fix",      "roll",          "check box",
                                "zoom step",     "zoom set", "click picture", "move on surface",
                                "move elsewhere"};
// Moves dominate, as they do when a user points around.
constexpr std::array kKindWeights{12, 6, 12, 6, 8, 6, 6, 34, 10};

constexpr std::array kZoomActions{
    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};

constexpr std::array kButtonSets{Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::LeftButton),
                                 Qt::MouseButtons(Qt::RightButton),
                                 Qt::MouseButtons(Qt::MiddleButton),
                                 Qt::MouseButtons(Qt::LeftButton | Qt::RightButton)};
constexpr std::array kModifierSets{
    Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
    Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
    Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)};

int eventCount() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue(kEventCountVariable, &ok);
    return qEnvironmentVariableIsSet(kEventCountVariable) ? (ok ? count : -1) : kDefaultEventCount;
}

QAbstractButton* button(const ui::Control& control) {
    return qobject_cast<QAbstractButton*>(control.widget());
}

// What the window must show after any event, kept apart from the window itself.
struct Expected {
    std::array<model::Matrix, model::kMostEntries> table;
    std::array<model::Rgb, model::kMostEntries> colours;
    std::array<model::PaletteRow, model::kMostPaletteRows> palette;
    model::Vec3 input;
    // The entry the inspection boxes show, and the input vector they were filled from.
    std::int16_t shownEntry;
    model::Vec3 shownInput;
};

class Storm {
public:
    explicit Storm(ui::Form1& form)
        : form_(form),
          surface_(form.Pic1().widget()),
          random_(kSeed),
          texts_(random_),
          kinds_(kKindWeights.begin(), kKindWeights.end()) {
        const model::SceneState& state = form.sceneState();
        expected_ = {state.OpMatrix, state.PointColor, state.Palette, state.InVec, 0, {}};
    }

    // Runs one random event and says what it was.
    QString next() {
        const auto kind = static_cast<Kind>(kinds_(random_));
        ++tally_[static_cast<std::size_t>(kind)];
        switch (kind) {
            case Kind::Type:
                return type();
            case Kind::Fix:
                return fix();
            case Kind::Roll:
                return roll();
            case Kind::CheckBox:
                return toggle();
            case Kind::ZoomStep:
                return zoomStep();
            case Kind::ZoomSet:
                return zoomSet();
            case Kind::ClickPicture:
                return clickPicture();
            case Kind::MoveOnSurface:
                return moveOnSurface(randomSurfacePoint());
            case Kind::MoveElsewhere:
                return moveElsewhere();
        }
        return {};
    }

    QString moveOnSurface(QPointF at) {
        const Qt::MouseButtons buttons = kButtonSets[pick(kButtonSets.size())];
        const Qt::KeyboardModifiers modifiers = kModifierSets[pick(kModifierSets.size())];
        QMouseEvent move(QEvent::MouseMove, at, surface_->mapToGlobal(at), Qt::NoButton, buttons,
                         modifiers);
        QApplication::sendEvent(surface_, &move);
        const model::SceneState& state = form_.sceneState();
        // Pointing at no point shows entry 0.
        expected_.shownEntry = view::pointWithinReach(state, form_.Pic1().outerHeight(),
                                                      static_cast<float>(ui::pixelsToTwips(at.x())),
                                                      static_cast<float>(ui::pixelsToTwips(at.y())),
                                                      form_.drawnEntries())
                                   .value_or(0);
        expected_.shownInput = state.InVec;
        return QString("move over the surface to (%1, %2), buttons %3, keys %4")
            .arg(at.x())
            .arg(at.y())
            .arg(buttons.toInt())
            .arg(modifiers.toInt());
    }

    // The first rule broken by what the window now holds or shows; empty when none is.
    QString violation() const {
        const model::SceneState& state = form_.sceneState();
        if (state.OpMatrix != expected_.table) {
            return "the table of matrices changed";
        }
        if (state.PointColor != expected_.colours || state.Palette != expected_.palette) {
            return "the colours changed";
        }
        if (state.InVec != expected_.input) {
            return "the input vector changed without Fix";
        }
        for (const ui::DrawCall& call : form_.Pic1().drawnSinceClear()) {
            if (!std::isfinite(call.x1) || !std::isfinite(call.y1) || !std::isfinite(call.x2) ||
                !std::isfinite(call.y2)) {
                return "the surface was handed a value that is not finite";
            }
        }
        return inspectionViolation();
    }

    void tellTally() const {
        for (std::size_t k = 0; k < tally_.size(); ++k) {
            qInfo("%-16s %d", kKindNames[k], tally_[k]);
        }
    }

private:
    QString inspectionViolation() const {
        const model::Matrix& m = expected_.table[expected_.shownEntry];
        for (std::size_t j = 0; j < form_.EM().size(); ++j) {
            if (!readsBackAs(form_.EM()[j].text(), m[j])) {
                return QString("EM(%1) shows \"%2\", not element %1 of entry %3")
                    .arg(j)
                    .arg(QString::fromStdString(form_.EM()[j].text()))
                    .arg(expected_.shownEntry);
            }
        }
        const model::Vec3 image = model::applyMatrix(m, expected_.shownInput);
        for (std::size_t j = 0; j < form_.DushXYZ().size(); ++j) {
            if (!readsBackAs(form_.DushXYZ()[j].text(), image[j])) {
                return QString("DushXYZ(%1) shows \"%2\", not %3 of entry %4")
                    .arg(j)
                    .arg(QString::fromStdString(form_.DushXYZ()[j].text()))
                    .arg(image[j], 0, 'g', 17)
                    .arg(expected_.shownEntry);
            }
        }
        const model::ColourValue tint = view::tintOf(expected_.colours[expected_.shownEntry]);
        for (std::size_t j = 0; j < form_.inXYZdushLBL().size(); ++j) {
            if (form_.inXYZdushLBL()[j].backColour() != tint) {
                return QString("inXYZdushLBL(%1) is not tinted as entry %2")
                    .arg(j)
                    .arg(expected_.shownEntry);
            }
        }
        return {};
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    double real(double low, double high) {
        return std::uniform_real_distribution(low, high)(random_);
    }
    std::size_t pick(std::size_t count) {
        return static_cast<std::size_t>(between(0, static_cast<int>(count) - 1));
    }

    QString type() {
        const std::size_t box = pick(form_.inXYZ().size());
        auto* edit = qobject_cast<QLineEdit*>(form_.inXYZ()[box].widget());
        const StormTexts::Text typed = texts_.next();
        if (!typed.typeable) {
            edit->setText(typed.text);
        } else if (between(0, 1) == 1 && edit->text().size() < kLongestAppendedText) {
            edit->end(false);
            QTest::keyClicks(edit, typed.text);
        } else {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, typed.text);
        }
        return QString("type \"%1\" into inXYZ(%2), which now holds \"%3\"")
            .arg(typed.text)
            .arg(box)
            .arg(edit->text());
    }

    QString fix() {
        button(form_.XYZreflexBTN())->click();
        for (std::size_t k = 0; k < form_.inXYZ().size(); ++k) {
            expected_.input[k] = model::readLeadingNumber(form_.inXYZ()[k].text());
        }
        // The inspected entry shows its image of the new vector at once.
        expected_.shownInput = expected_.input;
        return "press Fix";
    }

    QString roll() {
        const std::size_t index = pick(form_.RollBTN().size());
        button(form_.RollBTN()[index])->click();
        return QString("press RollBTN(%1)").arg(index);
    }

    QString toggle() {
        ui::CheckBox& box =
            between(0, 1) == 1 ? form_.LinePermitCHK() : form_.XYZpolepointpermitCHK();
        button(box)->click();
        return QString("click %1").arg(button(box)->text());
    }

    QString zoomStep() {
        auto* bar = qobject_cast<QScrollBar*>(form_.ZoomHSB().widget());
        const auto action = kZoomActions[pick(kZoomActions.size())];
        bar->triggerAction(action);
        return QString("zoom action %1 to %2").arg(action).arg(bar->value());
    }

    QString zoomSet() {
        const bool far = between(0, 9) == 0;
        const int value = far ? between(-kFarZoom, kFarZoom)
                              : between(form_.ZoomHSB().minimum(), form_.ZoomHSB().maximum());
        form_.ZoomHSB().setValue(static_cast<std::int16_t>(value));
        return QString("set zoom %1").arg(value);
    }

    QString clickPicture() {
        const QPointF at = randomSurfacePoint();
        const Qt::MouseButton pressed = between(0, 3) == 0 ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(surface_, pressed, {}, at.toPoint());
        return QString("click button %1 at (%2, %3) of the surface")
            .arg(pressed)
            .arg(at.x())
            .arg(at.y());
    }

    // Near a drawn point, anywhere on the surface, or beyond its edges as in a drag; a pointer
    // reaches no farther than a surface's size past each edge.
    QPointF randomSurfacePoint() {
        const QRectF reach(-surface_->width(), -surface_->height(), 3 * surface_->width(),
                           3 * surface_->height());
        const model::SceneState& state = form_.sceneState();
        const std::size_t p = pick(model::kMostEntries);
        const QPointF point(ui::twipsToPixels(state.ScreenX[p]),
                            ui::twipsToPixels(state.ScreenY[p]));
        switch (between(0, 3)) {
            case 0:
            case 1:
                if (reach.contains(point)) {
                    return point + QPointF(real(-kPointerJitter, kPointerJitter),
                                           real(-kPointerJitter, kPointerJitter));
                }
                [[fallthrough]];
            case 2:
                return {real(0, surface_->width()), real(0, surface_->height())};
            default:
                return {real(reach.left(), reach.right()), real(reach.top(), reach.bottom())};
        }
    }

    // A move over the rest of the window leaves the inspection as it was.
    QString moveElsewhere() {
        QWidget* window = form_.window().widget();
        const QRect picture = surface_->geometry();
        QPointF at;
        do {
            at = {real(0, window->width()), real(0, window->height())};
        } while (picture.contains(at.toPoint()));
        QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(window, &move);
        return QString("move over the window to (%1, %2)").arg(at.x()).arg(at.y());
    }

    ui::Form1& form_;
    QWidget* surface_;
    std::mt19937 random_;
    StormTexts texts_;
    std::discrete_distribution<int> kinds_;
    Expected expected_{};
    std::array<int, kKindNames.size()> tally_{};
};

}  // namespace

class StormTest : public QObject {
    Q_OBJECT

private slots:
    // Under any sequence of user events the table stays fixed, the input changes only on
    // Fix, the surface gets only finite values and the boxes show the point pointed at.
    void randomEventsKeepEveryRule() {
        const int events = eventCount();
        QVERIFY2(events > 0, "TESSIVANE_STORM_EVENTS must be a positive whole number");
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        Storm storm(form);
        const QWidget* surface = form.Pic1().widget();
        storm.moveOnSurface(QPointF(surface->width() / 2.0, surface->height() / 2.0));
        QVERIFY2(storm.violation().isEmpty(), qPrintable(storm.violation()));
        for (int n = 1; n <= events; ++n) {
            const QString event = storm.next();
            const QString broken = storm.violation();
            if (!broken.isEmpty()) {
                QFAIL(qPrintable(
                    QString("event %1 of %2 (%3): %4").arg(n).arg(events).arg(event, broken)));
            }
            if (n % kEventsPerPaint == 0) {
                QCoreApplication::processEvents();
            }
        }
        storm.tellTally();
    }
};

QTEST_MAIN(StormTest)
#include "test_storm.moc"

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/hover_events.h"
#include "model/groups/point_group_catalogue.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "benchmarks/window_design.h"
#include "benchmarks/window_under_test.h"
#include "model/operation_table.h"
#include "view/inspection.h"
#include "view/point_readout.h"

namespace bench {
namespace {

constexpr int kWarmUpMoves = 3;
// Where the pointer rests to and fro in the hover that stays on one point.
const QPoint kOnePixelAside(1, 0);
// A place of the picture far from every point, which the pointer crosses between two points.
const QPoint kEmptyPlace(2, 2);

// A place the pointer moves to, in logical pixels of the picture, and what the window must
// show once it is there.
struct PointerStop {
    QPoint at;
    view::Inspection shown;
    QString tip;
};

// The point the pointer at `at` picks, found as the window itself finds it.
std::optional<std::int16_t> pointNear(const WindowUnderTest& window, QPoint at) {
    const double dpi = window.picture->logicalDpiX();
    return view::pointWithinReach(window.scene(), static_cast<float>(kPictureSideTwips),
                                  static_cast<float>(at.x() * kTwipsPerInch / dpi),
                                  static_cast<float>(at.y() * kTwipsPerInch / dpi),
                                  window.members());
}

// What the window shows for the pointer at `at`.
view::Inspection inspectionAt(const WindowUnderTest& window, QPoint at) {
    return view::inspectEntry(window.scene(), pointNear(window, at).value_or(0));
}

// Every drawn point, in index order, that the pointer picks on the pixel where it is drawn.
std::vector<PointerStop> tourOfPoints(const WindowUnderTest& window) {
    const model::SceneState& scene = window.scene();
    const double dpi = window.picture->logicalDpiX();
    std::vector<PointerStop> tour;
    for (int i = 0; i < kCubicFirstPole; ++i) {
        const QPoint at(static_cast<int>(std::lround(scene.ScreenX[i] * dpi / kTwipsPerInch)),
                        static_cast<int>(std::lround(scene.ScreenY[i] * dpi / kTwipsPerInch)));
        if (!window.picture->rect().contains(at)) {
            continue;
        }
        const view::Inspection shown = inspectionAt(window, at);
        if (shown.entry == i) {
            // The hovers are measured on the first picture, without the poles.
            const bool polesShown = false;
            tour.push_back({at, shown,
                            QString::fromStdString(view::pointReadout(
                                scene, view::orbitUnder(scene, window.group()), i, polesShown))});
        }
    }
    return tour;
}

QString textOf(const view::Inspection& shown, int k) {
    return QString::fromStdString(k < model::kMatrixElements
                                      ? shown.matrixTexts[k]
                                      : shown.imageTexts[k - model::kMatrixElements]);
}

// What is wrong with the boxes, labels and tip for the stop, or empty.
QString showing(const WindowUnderTest& window, const PointerStop& stop) {
    const view::Inspection& shown = stop.shown;
    if (window.tipText() != stop.tip) {
        return QString("%1 tip says \"%2\" instead of \"%3\"")
            .arg(window.name, window.tipText(), stop.tip);
    }
    for (int k = 0; k < kShownTexts; ++k) {
        if (window.shownTexts[k]->text() != textOf(shown, k)) {
            return QString("%1 box %2 shows \"%3\" instead of \"%4\"")
                .arg(window.name)
                .arg(k)
                .arg(window.shownTexts[k]->text(), textOf(shown, k));
        }
    }
    for (const QLabel* label : window.labels) {
        if (label->palette().color(QPalette::Window) != qColourOf(shown.tint)) {
            return QString("%1 label is not in the point's tint").arg(window.name);
        }
    }
    if (window.highlightedEntry && window.highlightedEntry() != shown.entry) {
        return QString("%1 stereogram does not highlight entry %2")
            .arg(window.name)
            .arg(shown.entry);
    }
    return {};
}

class HoverToAnotherPoint : public UserEvent {
public:
    HoverToAnotherPoint(const char* id, bool acrossEmptySpace)
        : id_(id), acrossEmptySpace_(acrossEmptySpace) {}

    const char* id() const override { return id_; }

    QString warmUp(const WindowUnderTest& window) override {
        tour_ = tourOfPoints(window);
        if (tour_.size() < 2) {
            return "fewer than two points to move between";
        }
        if (acrossEmptySpace_ && pointNear(window, kEmptyPlace)) {
            return "a point lies near the empty place";
        }
        for (int k = -kWarmUpMoves; k < 0; ++k) {
            perform(window, k);
        }
        return {};
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override { return window.picture; }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int k) override {
        const view::Inspection& before = stop(k - 1).shown;
        const view::Inspection& after = stop(k).shown;
        std::vector<QWidget*> changed;
        for (int j = 0; j < kShownTexts; ++j) {
            if (textOf(before, j) != textOf(after, j)) {
                changed.push_back(window.shownTexts[j]);
            }
        }
        if (before.tint != after.tint) {
            changed.insert(changed.end(), window.labels.begin(), window.labels.end());
        }
        if (QWidget* tip = window.tip(); tip != nullptr && stop(k - 1).tip != stop(k).tip) {
            changed.push_back(tip);
        }
        if (window.stereogram != nullptr && before.entry != after.entry) {
            changed.push_back(window.stereogram);
        }
        // With the elements shown, another one lit.
        if (window.relights && window.relights(before.entry, after.entry)) {
            changed.push_back(window.picture);
        }
        return changed;
    }

    // Across empty space, the window shows that it has no point there before the next one: the
    // tip goes and comes back.
    void perform(const WindowUnderTest& window, int k) override {
        if (acrossEmptySpace_) {
            QTest::mouseMove(window.picture, kEmptyPlace);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QTest::mouseMove(window.picture, stop(k).at);
    }

    QString check(const WindowUnderTest& window, int k) const override {
        return showing(window, stop(k));
    }

private:
    // The stops in a ring, the warm-up moves counted before the first.
    const PointerStop& stop(int k) const {
        const int count = static_cast<int>(tour_.size());
        return tour_[static_cast<std::size_t>(((k % count) + count) % count)];
    }

    const char* id_;
    bool acrossEmptySpace_;
    std::vector<PointerStop> tour_;
};

class HoverStayingOnOnePoint : public UserEvent {
public:
    const char* id() const override { return "hover_same"; }

    QString warmUp(const WindowUnderTest& window) override {
        const std::vector<PointerStop> tour = tourOfPoints(window);
        const auto stays =
            std::find_if(tour.begin(), tour.end(), [&window](const PointerStop& stop) {
                return inspectionAt(window, stop.at + kOnePixelAside).entry == stop.shown.entry;
            });
        if (stays == tour.end()) {
            return "no point stays the nearest one pixel aside";
        }
        stop_ = *stays;
        for (int k = -kWarmUpMoves; k < 0; ++k) {
            perform(window, k);
        }
        return {};
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override { return window.picture; }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& /*window*/, int /*k*/) override {
        return {};
    }

    void perform(const WindowUnderTest& window, int k) override {
        QTest::mouseMove(window.picture, k % 2 == 0 ? stop_.at + kOnePixelAside : stop_.at);
    }

    QString check(const WindowUnderTest& window, int /*k*/) const override {
        return showing(window, stop_);
    }

private:
    PointerStop stop_{};
};

}  // namespace

std::unique_ptr<UserEvent> hoverToAnotherPoint(const char* id) {
    return std::make_unique<HoverToAnotherPoint>(id, false);
}

std::unique_ptr<UserEvent> hoverAcrossEmptySpace(const char* id) {
    return std::make_unique<HoverToAnotherPoint>(id, true);
}

std::unique_ptr<UserEvent> hoverStayingOnOnePoint() {
    return std::make_unique<HoverStayingOnOnePoint>();
}

}  // namespace bench

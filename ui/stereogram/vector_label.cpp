// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/vector_label.h"

#include "ui/stereogram/stereogram_painting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace ui {
namespace {

using view::stereogram::Mark;
using view::stereogram::TraceShape;

constexpr char kVectorLabel[] = "0";
// Sizes as fractions of the primitive's radius: the label's height, the room it keeps from what
// it must not touch, and how much further out each ring of places round the mark lies.
constexpr double kLabelSize = 0.075;
constexpr double kLabelGap = 0.012;
constexpr double kLabelStep = 0.02;
constexpr int kLabelRings = 8;
// Places on each ring: every 22.5 degrees.
constexpr int kLabelDirections = 16;
// Up and to the right, where the label stands when nothing is in its way.
constexpr double kFirstDirection = -std::numbers::pi / 4;

// Something the label keeps clear of: a cheap bound, and the exact shape, made only when a box
// first comes within the bound.
class Obstacle {
public:
    Obstacle(const QRectF& bounds, std::function<QPainterPath()> shape)
        : bounds_(bounds), make_(std::move(shape)) {}

    bool meets(const QRectF& box) {
        if (!bounds_.intersects(box)) {
            return false;
        }
        if (!shape_) {
            shape_ = make_();
        }
        return shape_->intersects(box);
    }

private:
    QRectF bounds_;
    std::function<QPainterPath()> make_;
    std::optional<QPainterPath> shape_;
};

QPainterPath stroked(const QPainterPath& path, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(path);
}

Obstacle lineObstacle(const QPainterPath& path, qreal width) {
    const QRectF bounds = path.boundingRect().adjusted(-width, -width, width, width);
    return {bounds, [path, width] { return stroked(path, width); }};
}

Obstacle discObstacle(const QPointF& at, qreal radius) {
    QPainterPath disc;
    disc.addEllipse(at, radius, radius);
    return {disc.boundingRect(), [disc] { return disc; }};
}

// What the label must not touch: the primitive, the symbols, the marks other than its own.
std::vector<Obstacle> mustKeepClear(const StereogramFrame& frame, const StereogramContent& content,
                                    const StereogramLook& look, const Mark& own) {
    std::vector<Obstacle> obstacles;
    const auto& elements = content.elements();
    const bool heavy = look.elementsShown && elements.heavyPrimitive;
    QPainterPath primitive;
    primitive.addEllipse(frame.centre, frame.radius, frame.radius);
    obstacles.push_back(lineObstacle(primitive, frame.length(heavy ? kHeavyLine : kThinLine)));
    if (look.elementsShown) {
        auto addSymbol = [&](const view::stereogram::AxisSymbol& symbol) {
            const QPainterPath outline =
                symbolOutline(frame, symbol, growthOf(symbol, content).body);
            const qreal edge = frame.length(kOutlineLine);
            obstacles.emplace_back(outline.boundingRect().adjusted(-edge, -edge, edge, edge),
                                   [outline] { return outline; });
        };
        for (const auto& axis : elements.axes) {
            std::for_each(axis.symbols.begin(), axis.symbols.end(), addSymbol);
        }
        if (elements.centre && elements.centre->drawnAlone) {
            addSymbol(elements.centre->symbol);
        }
    }
    for (const Mark& mark : content.marks()) {
        if (&mark != &own) {
            obstacles.push_back(
                discObstacle(frame.at(mark.at), frame.length(markRadius(mark) + kMarkClearance)));
        }
    }
    return obstacles;
}

// The mirrors' lines, which the label keeps clear of where it can.
std::vector<Obstacle> betterKeptClear(const StereogramFrame& frame,
                                      const StereogramContent& content,
                                      const StereogramLook& look) {
    std::vector<Obstacle> obstacles;
    if (!look.elementsShown) {
        return obstacles;
    }
    for (const auto& mirror : content.elements().mirrors) {
        if (mirror.trace.shape != TraceShape::Primitive) {
            obstacles.push_back(
                lineObstacle(tracePath(frame, mirror.trace), frame.length(kHeavyLine)));
        }
    }
    return obstacles;
}

// The directions round the mark, the first one first and then by turns either side of it.
std::vector<double> directions() {
    std::vector<double> angles;
    const double step = 2 * std::numbers::pi / kLabelDirections;
    angles.push_back(kFirstDirection);
    for (int k = 1; k <= kLabelDirections / 2; ++k) {
        angles.push_back(kFirstDirection + k * step);
        if (k < kLabelDirections / 2) {
            angles.push_back(kFirstDirection - k * step);
        }
    }
    return angles;
}

// The box of `size` in the direction `angle` from `at`, with `gap` between it and the circle of
// `radius` about `at`.
QRectF boxBeside(const QPointF& at, qreal radius, qreal gap, const QSizeF& size, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // How far the box reaches toward the mark from its centre, along the direction.
    const qreal reach = std::abs(c) * size.width() / 2 + std::abs(s) * size.height() / 2;
    const qreal distance = radius + gap + reach;
    const QPointF centre = at + distance * QPointF(c, s);
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

}  // namespace

std::optional<VectorLabel> vectorLabel(const StereogramFrame& frame,
                                       const StereogramContent& content,
                                       const StereogramLook& look) {
    const auto& marks = content.marks();
    const auto own =
        std::find_if(marks.begin(), marks.end(), [](const Mark& m) { return m.holdsVector; });
    if (own == marks.end()) {
        return std::nullopt;
    }
    VectorLabel label{QString::fromLatin1(kVectorLabel), QFont(), {}, {}};
    label.font.setPixelSize(std::max(1, static_cast<int>(std::lround(frame.length(kLabelSize)))));
    const QRectF glyph = QFontMetricsF(label.font).tightBoundingRect(label.text);
    const QPointF at = frame.at(own->at);
    const qreal gap = frame.length(kLabelGap);
    const QRectF paper = frame.paper();
    std::vector<Obstacle> must = mustKeepClear(frame, content, look, *own);
    std::vector<Obstacle> better = betterKeptClear(frame, content, look);
    const std::vector<double> angles = directions();
    auto clearOf = [gap](std::vector<Obstacle>& obstacles, const QRectF& box) {
        const QRectF room = box.adjusted(-gap, -gap, gap, gap);
        return std::none_of(obstacles.begin(), obstacles.end(),
                            [&room](Obstacle& o) { return o.meets(room); });
    };
    auto firstClear = [&](bool keepOffLines) -> std::optional<QRectF> {
        for (int ring = 0; ring < kLabelRings; ++ring) {
            const qreal radius =
                frame.length(markRadius(*own) + kMarkClearance + ring * kLabelStep);
            for (const double angle : angles) {
                const QRectF box = boxBeside(at, radius, gap, glyph.size(), angle);
                if (paper.contains(box) && clearOf(must, box) &&
                    (!keepOffLines || clearOf(better, box))) {
                    return box;
                }
            }
        }
        return std::nullopt;
    };
    std::optional<QRectF> box = firstClear(true);
    if (!box) {
        box = firstClear(false);
    }
    label.box = box.value_or(boxBeside(at, frame.length(markRadius(*own) + kMarkClearance), gap,
                                       glyph.size(), kFirstDirection));
    label.baseline = label.box.topLeft() - glyph.topLeft();
    return label;
}

}  // namespace ui

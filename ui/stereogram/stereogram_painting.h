// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <optional>
#include <vector>

#include "model/colour.h"
#include "ui/stereogram/axis_symbol_shape.h"
#include "ui/stereogram/stereogram_content.h"
#include "ui/stereogram/stereogram_frame.h"
#include "ui/stereogram/vector_label.h"

class QPainter;
class QRegion;

namespace ui {

// How the stereogram is drawn: with or without the symmetry elements, its points in black or in
// the colours the perspective view gives them.
struct StereogramLook {
    bool elementsShown = true;
    bool colourBySign = false;

    bool operator==(const StereogramLook&) const = default;
};

// The Tables' black on white, a fixed pair whatever the desktop's colours.
inline constexpr model::ColourValue kStereogramInk = model::colourValue(0, 0, 0);
inline constexpr model::ColourValue kStereogramPaper = model::colourValue(255, 255, 255);

// The marks' sizes as fractions of the primitive's radius: a dot, an open circle, and the dot
// inside a circle where images above and below the plane share a place.
inline constexpr double kDotRadius = 0.03;
inline constexpr double kRingRadius = 0.035;
inline constexpr double kInnerDotRadius = 0.016;
// The paper left round every mark, so that it stands clear of the lines and symbols beneath it.
inline constexpr double kMarkClearance = 0.006;

// The paper over `area`, the primitive and, when the look shows them, the mirrors' great
// circles, the axes' symbols and the centre of inversion; for the zero vector, a caption that
// says where its images are.
void paintGround(QPainter& painter, const QRectF& area, const StereogramFrame& frame,
                 const StereogramContent& content, const StereogramLook& look);

// The images of the vector, each above whatever lies beneath it, with the label "0" beside the
// vector's own (as vectorLabel() places it); of those only the marks that meet `only` when it is
// given.
void paintMarks(QPainter& painter, const StereogramFrame& frame, const StereogramContent& content,
                const StereogramLook& look, const std::optional<VectorLabel>& label,
                const QRegion* only = nullptr);

// The whole stereogram on its paper, as a file shows it.
void paintStereogram(QPainter& painter, const QRectF& area, const StereogramFrame& frame,
                     const StereogramContent& content, const StereogramLook& look);

// The great circle of a mirror: the primitive, a diameter or an arc inside the primitive.
QPainterPath tracePath(const StereogramFrame& frame, const view::stereogram::MirrorTrace& trace);

// An axis symbol, or the centre's circle, with `ink` for what the Tables fill and outline; grown
// to frame an image of the content that stands on it.
void paintSymbol(QPainter& painter, const StereogramFrame& frame,
                 const view::stereogram::AxisSymbol& symbol, const StereogramContent& content,
                 const QColor& ink);

// The growth of the symbol that frames the mark standing where it stands; none where no mark
// stands there.
SymbolGrowth growthOf(const view::stereogram::AxisSymbol& symbol, const StereogramContent& content);

// What the images change of the ground: each symbol's growth, in the elements' order, and the
// zero vector's caption.
struct GroundMarks {
    std::vector<SymbolGrowth> growths;
    bool captioned = false;

    bool operator==(const GroundMarks&) const = default;
};

GroundMarks groundMarks(const StereogramContent& content);

// How far a mark's drawing reaches from its place, as a fraction of the primitive's radius, its
// clearance not counted.
double markRadius(const view::stereogram::Mark& mark);

// The logical pixels a mark's drawing may change, its clearance included.
QRectF markReach(const StereogramFrame& frame, const view::stereogram::Mark& mark);

// The widths of the lines, as fractions of the primitive's radius.
inline constexpr double kThinLine = 0.005;
inline constexpr double kHeavyLine = 0.012;
inline constexpr double kOutlineLine = 0.006;

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

#include "ui/stereogram/stereogram_content.h"
#include "ui/stereogram/stereogram_frame.h"

namespace ui {

struct StereogramLook;

// The label "0" beside the vector's own image.
struct VectorLabel {
    QString text;
    QFont font;
    QRectF box;  // what the glyph covers, in logical pixels
    QPointF baseline;
};

// The label where it reads: the first place round the vector's mark, up and to the right first,
// then ever further round and out, that keeps inside the paper and clear of the primitive, the
// symbols and the other marks, and of the mirrors' lines too where some place is; up and to the
// right where no place is clear. None for the zero vector, whose images have no mark.
std::optional<VectorLabel> vectorLabel(const StereogramFrame& frame,
                                       const StereogramContent& content,
                                       const StereogramLook& look);

}  // namespace ui

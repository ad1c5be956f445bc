// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRegion>

#include "ui/stereogram/stereogram_content.h"
#include "ui/stereogram/stereogram_frame.h"

class QPainter;

namespace ui {

// Paints over the stereogram, in `colour`, what one operation of the group shows, in two steps
// with the marks between, so that the images stay above the element: first its own symmetry
// element (its mirror's great circle, its axis's symbols or the centre; the identity has none),
// then its image of the vector, ringed.
void paintHighlightedElement(QPainter& painter, const StereogramFrame& frame,
                             const StereogramContent& content, int operation, const QColor& colour);
void paintHighlightedImage(QPainter& painter, const StereogramFrame& frame,
                           const StereogramContent& content, int operation, const QColor& colour);

// The logical pixels that painting the highlight may change, so that a change of the inspected
// operation repaints only the old highlight and the new.
QRegion highlightArea(const StereogramFrame& frame, const StereogramContent& content,
                      int operation);

}  // namespace ui

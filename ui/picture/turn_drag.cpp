// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture/turn_drag.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace ui {

void TurnDrag::press(QPointF at) {
    last_ = at;
    dragging_ = false;
}

std::optional<TurnDrag::Turn> TurnDrag::moveTo(QPointF at) {
    if (!last_) {
        return std::nullopt;
    }
    const QPointF way = at - *last_;
    if (!dragging_ && way.manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) {
        return std::nullopt;
    }
    dragging_ = true;
    last_ = at;
    return Turn{way.x() * kDegreesPerPixel, way.y() * kDegreesPerPixel};
}

bool TurnDrag::release() {
    const bool dragged = dragging_;
    last_.reset();
    dragging_ = false;
    return dragged;
}

}  // namespace ui

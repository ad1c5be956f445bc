// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "model/colour.h"

namespace ui {

// Colours stay colour values everywhere but here, at the hand-over to Qt.
inline QColor toQColor(model::ColourValue value) {
    return QColor(model::redOf(value), model::greenOf(value), model::blueOf(value));
}

inline model::ColourValue toColourValue(const QColor& colour) {
    return model::colourValue(colour.red(), colour.green(), colour.blue());
}

}  // namespace ui

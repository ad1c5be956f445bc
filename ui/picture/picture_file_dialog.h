// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace ui {

// Asks, in a dialog titled `title`, where to save a drawing, offering each kind of file a
// drawing is written as; a name typed without an extension gets the chosen kind's. It starts
// from `suggested`, or from `firstName` in the user's pictures folder. The path chosen, or
// nothing when cancelled.
std::optional<std::string> askPictureFile(QWidget* parent, const std::string& suggested,
                                          const QString& title, const QString& firstName);

}  // namespace ui

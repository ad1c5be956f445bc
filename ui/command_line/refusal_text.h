// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <string>

namespace ui {

// The longest part of a refused text that a refusal repeats, in characters.
inline constexpr qsizetype kEchoLimit = 40;

// The text as a refusal repeats it: whole up to kEchoLimit characters, else cut short there
// with an ellipsis.
QString echoed(const QString& text);

// The problem, followed by "did you mean …?" when there is a near name.
QString withSuggestion(const QString& problem, const std::optional<std::string>& closest);

}  // namespace ui

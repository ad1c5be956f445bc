// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/refusal_text.h"

#include "ui/language/user_language.h"

namespace ui {
namespace {

constexpr char16_t kEllipsis = u'\u2026';

}  // namespace

QString echoed(const QString& text) {
    if (text.size() <= kEchoLimit) {
        return text;
    }
    qsizetype kept = kEchoLimit - 1;
    // Never half of a character outside the Basic Multilingual Plane.
    if (text[kept - 1].isHighSurrogate()) {
        --kept;
    }
    return text.left(kept) + QChar(kEllipsis);
}

QString withSuggestion(const QString& problem, const std::optional<std::string>& closest) {
    if (!closest) {
        return problem;
    }
    return translate("CommandLine", "%1; did you mean %2?")
        .arg(problem, QString::fromStdString(*closest));
}

}  // namespace ui

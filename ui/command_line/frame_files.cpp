// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/frame_files.h"

#include <QRegularExpression>

namespace ui {

QString FrameFiles::name(int number) const {
    return before + QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0')) + after;
}

std::optional<FrameFiles> frameFiles(const QString& name) {
    static const QRegularExpression place(QStringLiteral("%(?:0([1-9]))?d"));
    const QRegularExpressionMatch match = place.match(name);
    if (!match.hasMatch() || name.count('%') != 1) {
        return std::nullopt;
    }
    const QString digits = match.captured(1);
    return FrameFiles{name.left(match.capturedStart()), name.mid(match.capturedEnd()),
                      digits.isEmpty() ? 1 : digits.toInt()};
}

}  // namespace ui

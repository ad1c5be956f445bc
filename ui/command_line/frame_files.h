// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace ui {

// The places for a frame's number a user is told of: plain, and three digits wide.
inline constexpr char kFrameNumberPlace[] = "%d";
inline constexpr char kFrameNumberPlaceWide[] = "%03d";

// The files of numbered frames, from a name with one place for the number: "%d", or "%0Nd" for
// N digits at least, as printf writes them.
struct FrameFiles {
    QString before;
    QString after;
    int digits = 1;

    // The frame's file: "frame007.png" for 7 in "frame%03d.png".
    QString name(int number) const;
};

// None unless the name holds exactly one place for the number and no other '%'.
std::optional<FrameFiles> frameFiles(const QString& name);

}  // namespace ui

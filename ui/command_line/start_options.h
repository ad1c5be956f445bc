// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/picture/picture_format.h"

namespace ui {

// The letters of --turn, each at the index of the roll button it presses: Left, Right, Up,
// Down.
inline constexpr char kTurnLetters[] = "LRUD";

// Where --export writes the picture, and in which format.
struct ExportTarget {
    std::string file;  // as given on the command line, in UTF-8
    PictureFormat format = PictureFormat::Png;

    bool operator==(const ExportTarget&) const = default;
};

// What --export draws: the perspective picture or the stereogram.
enum class ExportView { Picture, Stereogram };

// What the command line asks of this run. The defaults open the window as it always opens.
struct StartOptions {
    // The texts for the three input boxes, unchanged: they are read as the boxes read what is
    // typed into them.
    std::optional<std::array<std::string, 3>> vector;
    // The zoom bar's first value, within the bar's range.
    std::optional<std::int16_t> zoom;
    // --zoom fit: the zoom bar set to fit the picture once it is drawn and turned.
    bool fitZoom = false;
    bool poles = false;
    bool noLines = false;
    bool axes = false;
    bool elements = false;
    // Presses of the roll buttons after the first picture, one upper-case letter each:
    // L, R, U or D.
    std::string turns;
    // Draw the picture into this file and exit, with no window.
    std::optional<ExportTarget> exportTo;
    // The device pixel ratio of a PNG export; 1 unless a PNG export asks for another.
    double scale = 1;
    // The table's entry whose operation a PNG export plays, frame by frame.
    std::optional<int> play;
    ExportView view = ExportView::Picture;
    // Open the stereogram's window beside the main one.
    bool stereogram = false;
    // The stereogram's look, as its menu's check items set it.
    bool noElements = false;
    bool colour = false;
    // Print the table of the vector's images and exit, with no window.
    bool table = false;
    // The point group, by the name the list of groups gives it; m-3m when not given.
    std::optional<std::string> group;
    // Print the list of the point groups, or the chosen group's special positions, and exit.
    bool groups = false;
    bool positions = false;

    bool operator==(const StartOptions&) const = default;
};

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/command_line/start_options.h"

namespace ui {

// Prints the table of the options' vector, unturned, to standard output and returns the
// program's exit code; the points behind the eye are counted with the poles under --poles.
// Needs no application object and no display. Scripts read it: its words are English in every
// language.
int printTable(const StartOptions& options);

// Print the list of the point groups, or the options' group's special positions, as the
// table is printed.
int printGroups();
int printPositions(const StartOptions& options);

}  // namespace ui

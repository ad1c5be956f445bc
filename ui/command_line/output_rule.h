// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "ui/command_line/option_set.h"
#include "ui/picture/picture_format.h"

// The command line's one rule: the outputs exclude each other, every option given is one the
// chosen output uses, and none is given twice.
namespace ui {

// What a run makes; the window when no other is asked for.
enum class Output { Window, PictureExport, StereogramExport, Table, Groups, Positions };

// The run the options choose, as far as the rule tells their use by it.
struct ChosenRun {
    Output output = Output::Window;
    std::optional<PictureFormat> exportFormat;  // of the file --export writes
    bool stereogramWindow = false;              // the window with --stereogram
};

// A refusal naming the first option given twice, else the first two outputs asked for.
std::optional<QString> repeatedOrClashing(const QCommandLineParser& parser, const OptionSet& set);

// A refusal naming the first option given, or else the vector, that the run does not use, and
// the run.
std::optional<QString> unusedByRun(const QCommandLineParser& parser, const OptionSet& set,
                                   bool vectorGiven, const ChosenRun& run);

}  // namespace ui

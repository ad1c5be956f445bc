// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/option_set.h"

#include <QStringList>

#include "ui/command_line/frame_files.h"
#include "ui/language/user_language.h"
#include "ui/window/form1_design.h"

namespace ui {

OptionSet::OptionSet()
    : help{QStringList{"h", "help"}, translate("CommandLine", "Show this help and exit.")},
      version{QStringList{"v", "version"}, translate("CommandLine", "Show the version and exit.")},
      zoom{"zoom",
           translate("CommandLine",
                     "Start with the zoom bar at V, from %1 (smallest) to %2 (largest); %3 when "
                     "not given. With V '%4' the bar is set to fit every circle of the picture, "
                     "after the turns.")
               .arg(kZoomMinimum)
               .arg(kZoomMaximum)
               .arg(kZoomStart)
               .arg(kZoomFit),
           "V"},
      poles{"poles", translate("CommandLine", "Show the six pole points.")},
      noLines{"no-lines", translate("CommandLine", "Hide the centre lines.")},
      axes{"axes", translate("CommandLine", "Draw the x, y and z axes beneath the points.")},
      elements{"elements", translate("CommandLine",
                                     "Draw the point group's symmetry elements beneath the "
                                     "points: its axes, mirrors and centre.")},
      turn{"turn",
           translate("CommandLine",
                     "After the first picture, press the roll buttons Left, Right, Up and Down "
                     "in the order of the letters L, R, U and D in SEQ (e.g. RRUU)."),
           "SEQ"},
      exportTo{"export",
               translate("CommandLine",
                         "Draw the picture into FILE and exit, without a window; the extension "
                         "chooses PNG, SVG or PDF."),
               "FILE"},
      scale{"scale",
            translate("CommandLine",
                      "Draw a PNG export at the device pixel ratio S, above 0 and up to %1; 1 "
                      "when not given.")
                .arg(kScaleMaximum),
            "S"},
      play{"play",
           translate("CommandLine",
                     "With --export, play the operation of the table's ENTRY on the vector and "
                     "write the motion as PNG frames, %1 a second, numbered from 0 where FILE "
                     "has %2 or %3.")
               .arg(QString::number(kPlayFramesPerSecond), QLatin1String(kFrameNumberPlace),
                    QLatin1String(kFrameNumberPlaceWide)),
           "ENTRY"},
      table{"table",
            translate("CommandLine",
                      "Print the vector's images under the point group as tab-separated rows "
                      "and exit, without a window; with --poles the poles count among the points "
                      "behind the eye.")},
      group{"group",
            translate("CommandLine",
                      "Show the orbit under the point group NAME: one that --groups lists, the "
                      "Schoenflies symbol of its type (D6h), or a Hermann-Mauguin symbol in "
                      "full or with spaces; m-3m when not given."),
            "NAME"},
      groups{"groups", translate("CommandLine",
                                 "Print the point groups of cubic and hexagonal axes as "
                                 "tab-separated rows and exit: name, type, order, orientation, "
                                 "axes and Schoenflies symbol.")},
      positions{"positions",
                translate("CommandLine",
                          "Print the special positions of the point group as tab-separated rows "
                          "and exit: multiplicity, site symmetry and coordinates.")},
      view{"view",
           translate("CommandLine",
                     "What --export draws: VIEW is perspective, the picture (when not given), or "
                     "stereogram, the stereogram of the group, 4 inches square."),
           "VIEW"},
      stereogram{"stereogram",
                 translate("CommandLine", "Open the stereogram's window beside the main one.")},
      noElements{"no-elements",
                 translate("CommandLine", "Draw the stereogram without its symmetry elements.")},
      colour{"colour", translate("CommandLine",
                                 "Draw the stereogram's points in the colours of the picture, by "
                                 "sign pattern.")} {}

QList<const QCommandLineOption*> OptionSet::all() const {
    return {&help,      &version,  &zoom,       &poles,      &noLines, &axes,  &elements,
            &turn,      &exportTo, &scale,      &play,       &table,   &group, &groups,
            &positions, &view,     &stereogram, &noElements, &colour};
}

const QCommandLineOption* OptionSet::named(const QString& name) const {
    for (const QCommandLineOption* option : all()) {
        if (option->names().contains(name)) {
            return option;
        }
    }
    return nullptr;
}

// The long name comes last: "-h, --help".
QString longName(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().constLast();
}

}  // namespace ui

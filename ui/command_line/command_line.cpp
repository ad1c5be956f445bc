// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "model/closest_name.h"
#include "model/groups/group_name.h"
#include "model/groups/point_group_catalogue.h"
#include "model/operation_table.h"
#include "model/strict_number.h"
#include "ui/command_line/frame_files.h"
#include "ui/command_line/option_set.h"
#include "ui/command_line/output_rule.h"
#include "ui/command_line/refusal_text.h"
#include "ui/language/user_language.h"
#include "ui/window/form1_design.h"
#include "ui/window/program_identity.h"

namespace ui {
namespace {

constexpr qsizetype kCoordinateCount = 3;

QString usage() {
    return translate("CommandLine",
                     "Usage: %1 [options] [X Y Z]\n"
                     "       %1 --export FILE [options] [X Y Z]\n"
                     "       %1 --play ENTRY --export FILE [options] [X Y Z]\n"
                     "       %1 --table [--group NAME] [--poles] [X Y Z]\n"
                     "       %1 --groups\n"
                     "       %1 --positions [--group NAME]\n")
        .arg(kProgramName);
}

ParsedCommandLine answer(const QString& text) {
    return {std::nullopt, 0, text.toStdString()};
}

QString helpHint() {
    return translate("CommandLine", "Try '%1 --help' for more information.").arg(kProgramName);
}

// One line naming the problem, the usage, and where to look further.
ParsedCommandLine refusal(const QString& problem, const QString& hint = helpHint()) {
    const QString text = QStringLiteral("%1: %2\n%3%4\n").arg(kProgramName, problem, usage(), hint);
    return {std::nullopt, kUsageExitCode, text.toStdString()};
}

// QCommandLineParser prints "Usage: <executable_name> ..." when no application object exists;
// ours names the program and every form of a run.
// Its headings are Qt's own, which no catalogue of ours reaches before the application exists.
QString helpText(const QCommandLineParser& parser) {
    QString generated = parser.helpText();
    generated.replace(QStringLiteral("\nOptions:\n"),
                      "\n" + translate("CommandLine", "Options:") + "\n");
    generated.replace(QStringLiteral("\nArguments:\n"),
                      "\n" + translate("CommandLine", "Arguments:") + "\n");
    return usage() + generated.mid(generated.indexOf('\n') + 1);
}

// Qt's own messages are sentences ("Missing value after '--zoom'."); ours follow the program's
// name as clauses.
QString asClause(QString sentence) {
    if (sentence.endsWith('.')) {
        sentence.chop(1);
    }
    if (!sentence.isEmpty()) {
        sentence[0] = sentence[0].toLower();
    }
    return sentence;
}

// A negative number, which a coordinate or an option's value may be: "-2", "-.5", "-1e3".
bool looksNegative(const QString& argument) {
    return argument.size() >= 2 && argument[0] == '-' &&
           (argument[1].isDigit() ||
            (argument[1] == '.' && argument.size() >= 3 && argument[2].isDigit()));
}

// The option that argument names, without its dashes and without an "=value".
QString optionName(const QString& argument) {
    QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
    return name.left(name.indexOf('='));
}

// The arguments after the program's name, split for QCommandLineParser.
struct SplitArguments {
    QStringList options;
    QStringList coordinates;
    QString optionWithoutValue;  // the last argument, an option that takes a value
};

// QCommandLineParser would take "-2" for an option. So every coordinate goes after a "--" at
// the end, and an option's separate value is joined to it ("--zoom=-400"), negative or not.
SplitArguments split(const QStringList& arguments, const QStringList& valueOptions) {
    SplitArguments split;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") {
            split.coordinates += arguments.mid(i + 1);
            break;
        }
        const bool isOption =
            argument.size() >= 2 && argument[0] == '-' && !looksNegative(argument);
        if (!isOption) {
            split.coordinates << argument;
        } else if (argument.contains('=') || !valueOptions.contains(optionName(argument))) {
            split.options << argument;
        } else if (i + 1 < arguments.size()) {
            split.options << argument + '=' + arguments[++i];
        } else {
            split.optionWithoutValue = argument;
        }
    }
    return split;
}

QStringList namesTakingValues(const OptionSet& set) {
    QStringList names;
    for (const QCommandLineOption* option : set.all()) {
        if (!option->valueName().isEmpty()) {
            names += option->names();
        }
    }
    return names;
}

// The first argument the parser did not know, as the user typed it.
QString firstUnknown(const QStringList& arguments, const QStringList& unknownNames) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == "--") {
            break;
        }
        if (argument.startsWith('-') && unknownNames.contains(optionName(argument))) {
            return argument.left(argument.indexOf('='));
        }
    }
    return unknownNames.value(0);
}

// The names --view takes, each with the view it chooses.
struct ViewName {
    const char* name;
    ExportView view;
};
constexpr std::array<ViewName, 2> kViewNames{{
    {"perspective", ExportView::Picture},
    {"stereogram", ExportView::Stereogram},
}};

// The long names of the options, for a "did you mean" after an unknown one.
std::vector<std::string> longNames(const OptionSet& set) {
    std::vector<std::string> names;
    for (const QCommandLineOption* option : set.all()) {
        names.push_back(option->names().constLast().toStdString());
    }
    return names;
}

QString unknownOption(const QString& typed, const OptionSet& set) {
    const QString dashes = typed.left(typed.startsWith(QLatin1String("--")) ? 2 : 1);
    const std::optional<std::string> closest =
        model::closestName(typed.mid(dashes.size()).toStdString(), longNames(set));
    return withSuggestion(translate("CommandLine", "unknown option '%1'").arg(echoed(typed)),
                          closest ? std::optional<std::string>("--" + *closest) : std::nullopt);
}

// A number in the C locale that fills the whole text; a leading "+" is allowed.
template <typename Number>
std::optional<Number> readWhole(const QString& text) {
    std::string digits = text.toStdString();
    if (digits.size() >= 2 && digits[0] == '+' && digits[1] != '-') {
        digits.erase(0, 1);
    }
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// A refusal of the command line, or none when the part read is accepted.
using Refusal = std::optional<ParsedCommandLine>;

// The three coordinates, each wholly a number: the boxes read any text leniently, and a
// script gets no silent 0 for a slip.
Refusal readVector(const QStringList& coordinates, StartOptions& options) {
    if (coordinates.isEmpty()) {
        return std::nullopt;
    }
    if (coordinates.size() != kCoordinateCount) {
        return refusal(translate("CommandLine", "expected the three coordinates X Y Z, got %1: %2")
                           .arg(coordinates.size())
                           .arg(echoed(coordinates.join(' '))));
    }
    for (const QString& coordinate : coordinates) {
        model::StrictReading read = model::readStrictly(coordinate.toStdString());
        if (!read.exact) {
            read.mended = echoed(QString::fromStdString(read.mended)).toStdString();
            return refusal(QString::fromStdString(
                model::notANumberText(echoed(coordinate).toStdString(), read)));
        }
    }
    options.vector = {coordinates[0].toStdString(), coordinates[1].toStdString(),
                      coordinates[2].toStdString()};
    return std::nullopt;
}

Refusal readExport(const QCommandLineParser& parser, const OptionSet& set, StartOptions& options) {
    if (!parser.isSet(set.exportTo)) {
        return std::nullopt;
    }
    const QString file = parser.value(set.exportTo);
    const std::optional<PictureFormat> format = pictureFormatOf(file);
    if (!format) {
        return refusal(
            translate("CommandLine", "--export writes a .png, .svg or .pdf file, not '%1'")
                .arg(echoed(file)));
    }
    if (isOnlyAnExtension(file)) {
        return refusal(
            translate("CommandLine", "--export needs a name before the extension, not '%1'")
                .arg(echoed(file)));
    }
    options.exportTo = ExportTarget{file.toStdString(), *format};
    return std::nullopt;
}

Refusal readView(const QCommandLineParser& parser, const OptionSet& set, StartOptions& options) {
    if (!parser.isSet(set.view)) {
        return std::nullopt;
    }
    const QString text = parser.value(set.view);
    const auto named = std::find_if(kViewNames.begin(), kViewNames.end(),
                                    [&text](const ViewName& v) { return text == v.name; });
    if (named == kViewNames.end()) {
        std::vector<std::string> views;
        for (const ViewName& view : kViewNames) {
            views.emplace_back(view.name);
        }
        return refusal(withSuggestion(
            translate("CommandLine", "--view takes perspective or stereogram, not '%1'")
                .arg(echoed(text)),
            model::closestName(text.toStdString(), views)));
    }
    options.view = named->view;
    return std::nullopt;
}

// The output the options ask for, once the export's file and view are read.
ChosenRun chosenRun(const StartOptions& options) {
    ChosenRun run;
    run.stereogramWindow = options.stereogram;
    if (options.exportTo) {
        run.output = options.view == ExportView::Stereogram ? Output::StereogramExport
                                                            : Output::PictureExport;
        run.exportFormat = options.exportTo->format;
    } else if (options.table) {
        run.output = Output::Table;
    } else if (options.groups) {
        run.output = Output::Groups;
    } else if (options.positions) {
        run.output = Output::Positions;
    }
    return run;
}

Refusal readZoom(const QCommandLineParser& parser, const OptionSet& set, StartOptions& options) {
    if (!parser.isSet(set.zoom)) {
        return std::nullopt;
    }
    const QString text = parser.value(set.zoom);
    const std::optional<int> zoom = readWhole<int>(text);
    if (text == QLatin1String(kZoomFit)) {
        options.fitZoom = true;
    } else if (!zoom || *zoom < kZoomMinimum || *zoom > kZoomMaximum) {
        return refusal(
            translate("CommandLine", "--zoom takes a whole number from %1 to %2 or '%3', not '%4'")
                .arg(kZoomMinimum)
                .arg(kZoomMaximum)
                .arg(kZoomFit, echoed(text)));
    } else {
        options.zoom = static_cast<std::int16_t>(*zoom);
    }
    return std::nullopt;
}

Refusal readTurns(const QCommandLineParser& parser, const OptionSet& set, StartOptions& options) {
    const QString turns = parser.value(set.turn).toUpper();
    for (const QChar letter : turns) {
        if (!QString(kTurnLetters).contains(letter)) {
            return refusal(
                translate("CommandLine", "--turn takes the letters L, R, U and D, not '%1'")
                    .arg(echoed(parser.value(set.turn))));
        }
    }
    options.turns = turns.toStdString();
    return std::nullopt;
}

// The list of groups, not the help, is the place to send a user who misnames one.
Refusal readGroup(const QCommandLineParser& parser, const OptionSet& set, StartOptions& options) {
    if (!parser.isSet(set.group)) {
        return std::nullopt;
    }
    const QString name = parser.value(set.group);
    const model::GroupNameReading read = model::readGroupName(name.toStdString());
    if (read.group == nullptr) {
        return refusal(
            withSuggestion(
                translate("CommandLine", "no point group is named '%1'").arg(echoed(name)),
                read.closest),
            translate("CommandLine", "Try '%1 --groups' for their names.").arg(kProgramName));
    }
    options.group = read.group->name;
    return std::nullopt;
}

// The group the options choose, m-3m when they name none.
const model::PointGroup& chosenGroup(const StartOptions& options) {
    if (options.group) {
        for (const model::PointGroup& group : model::pointGroups()) {
            if (group.name == *options.group) {
                return group;
            }
        }
    }
    return model::holohedry(model::cubicAxes());
}

// An entry of the table that is one of the chosen group's operations, and a file name with a
// place for the frames' numbers; after the group is read.
Refusal readPlay(const QCommandLineParser& parser, const OptionSet& set, StartOptions& options) {
    if (!parser.isSet(set.play)) {
        return std::nullopt;
    }
    const QString text = parser.value(set.play);
    const std::optional<int> entry = readWhole<int>(text);
    const model::PointGroup& group = chosenGroup(options);
    if (!entry || *entry < 0) {
        return refusal(
            translate("CommandLine", "--play takes an entry of the table, not '%1'")
                .arg(echoed(text)),
            translate("CommandLine", "Try '%1 --table' for the entries.").arg(kProgramName));
    }
    const bool member =
        std::find(group.members.begin(), group.members.end(), *entry) != group.members.end();
    if (!member) {
        const bool pole =
            *entry >= group.family->order() && *entry < group.family->order() + model::kPoleEntries;
        const QString problem =
            pole ? translate("CommandLine", "entry %1 is a pole, a projection and not an operation")
                       .arg(*entry)
                 : translate("CommandLine", "entry %1 is not an operation of %2")
                       .arg(*entry)
                       .arg(QString::fromStdString(group.name));
        return refusal(
            problem,
            translate("CommandLine", "Try '%1 --table' for the entries.").arg(kProgramName));
    }
    if (!frameFiles(QString::fromStdString(options.exportTo->file))) {
        return refusal(
            translate("CommandLine", "--play writes numbered frames: FILE needs %1 or %2, not '%3'")
                .arg(QLatin1String(kFrameNumberPlace), QLatin1String(kFrameNumberPlaceWide),
                     echoed(QString::fromStdString(options.exportTo->file))));
    }
    options.play = *entry;
    return std::nullopt;
}

Refusal readScale(const QCommandLineParser& parser, const OptionSet& set, StartOptions& options) {
    if (!parser.isSet(set.scale)) {
        return std::nullopt;
    }
    const QString text = parser.value(set.scale);
    const std::optional<double> scale = readWhole<double>(text);
    if (!scale || !std::isfinite(*scale) || *scale <= 0 || *scale > kScaleMaximum) {
        return refusal(
            translate("CommandLine", "--scale takes a number above 0 and up to %1, not '%2'")
                .arg(kScaleMaximum)
                .arg(echoed(text)));
    }
    options.scale = *scale;
    return std::nullopt;
}

void describe(QCommandLineParser& parser, const OptionSet& set) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        translate("CommandLine",
                  "Shows the images of a vector X, Y, Z under the 48 symmetries of the cube.") +
        "\n\n" +
        translate("CommandLine",
                  "The outputs --table, --groups, --positions, --export and the window exclude\n"
                  "each other. An option that the chosen output does not use is refused, and so\n"
                  "is an option given twice."));
    for (const QCommandLineOption* option : set.all()) {
        parser.addOption(*option);
    }
    parser.addPositionalArgument(
        "X Y Z",
        translate("CommandLine",
                  "The vector, 2 5 1 when not given; each coordinate a number "
                  "or a fraction such as 1/4."),
        "[X Y Z]");
}

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    const OptionSet set;
    QCommandLineParser parser;
    describe(parser, set);
    const SplitArguments parts = split(arguments, namesTakingValues(set));
    if (!parser.parse(QStringList{arguments.value(0)} + parts.options + QStringList{"--"} +
                      parts.coordinates)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return refusal(unknownOption(firstUnknown(arguments, unknown), set));
        }
        return refusal(asClause(parser.errorText()));
    }
    if (!parts.optionWithoutValue.isEmpty()) {
        return refusal(translate("CommandLine", "missing value after '%1'")
                           .arg(echoed(parts.optionWithoutValue)));
    }
    if (parser.isSet(set.help)) {
        return answer(helpText(parser));
    }
    if (parser.isSet(set.version)) {
        return answer(QStringLiteral("%1 %2\n").arg(kProgramName, kProgramVersion));
    }
    if (const std::optional<QString> problem = repeatedOrClashing(parser, set)) {
        return refusal(*problem);
    }

    StartOptions options;
    options.table = parser.isSet(set.table);
    options.groups = parser.isSet(set.groups);
    options.positions = parser.isSet(set.positions);
    options.stereogram = parser.isSet(set.stereogram);
    options.poles = parser.isSet(set.poles);
    options.noLines = parser.isSet(set.noLines);
    options.axes = parser.isSet(set.axes);
    options.elements = parser.isSet(set.elements);
    options.noElements = parser.isSet(set.noElements);
    options.colour = parser.isSet(set.colour);
    const QStringList coordinates = parser.positionalArguments();
    if (Refusal refused = readVector(coordinates, options)) {
        return *refused;
    }
    // What the run is, and so which options it uses, depends on the export's file and view.
    for (const auto read : {readExport, readView}) {
        if (Refusal refused = read(parser, set, options)) {
            return *refused;
        }
    }
    if (const std::optional<QString> problem =
            unusedByRun(parser, set, !coordinates.isEmpty(), chosenRun(options))) {
        return refusal(*problem);
    }
    for (const auto read : {readZoom, readTurns, readGroup, readPlay, readScale}) {
        if (Refusal refused = read(parser, set, options)) {
            return *refused;
        }
    }
    return {options, 0, {}};
}

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace ui

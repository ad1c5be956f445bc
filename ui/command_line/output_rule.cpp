// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/output_rule.h"

#include <algorithm>
#include <vector>

#include "ui/language/user_language.h"

namespace ui {
namespace {

// Beyond the output, what a run needs for an option to be of use to it.
enum class Needs { Nothing, PngFile, StereogramWindow };

struct OptionUse {
    const QCommandLineOption* option;  // none for the vector X Y Z
    std::vector<Output> outputs;
    Needs needs = Needs::Nothing;
};

constexpr Output kWindow = Output::Window;
constexpr Output kPicture = Output::PictureExport;
constexpr Output kStereogram = Output::StereogramExport;
constexpr Output kTable = Output::Table;
constexpr Output kGroups = Output::Groups;
constexpr Output kPositions = Output::Positions;

// Every option but the help and the version, which answer whatever else is given.
std::vector<OptionUse> optionUses(const OptionSet& set) {
    return {
        {&set.zoom, {kWindow, kPicture}},
        {&set.poles, {kWindow, kPicture, kTable}},
        {&set.noLines, {kWindow, kPicture}},
        {&set.axes, {kWindow, kPicture}},
        {&set.elements, {kWindow, kPicture}},
        {&set.turn, {kWindow, kPicture}},
        {&set.exportTo, {kPicture, kStereogram}},
        {&set.scale, {kPicture, kStereogram}, Needs::PngFile},
        {&set.play, {kPicture}, Needs::PngFile},
        {&set.table, {kTable}},
        {&set.group, {kWindow, kPicture, kStereogram, kTable, kPositions}},
        {&set.groups, {kGroups}},
        {&set.positions, {kPositions}},
        {&set.view, {kPicture, kStereogram}},
        {&set.stereogram, {kWindow}},
        {&set.noElements, {kWindow, kStereogram}, Needs::StereogramWindow},
        {&set.colour, {kWindow, kStereogram}, Needs::StereogramWindow},
    };
}

OptionUse vectorUse() {
    return {nullptr, {kWindow, kPicture, kStereogram, kTable}};
}

bool madeBy(const OptionUse& use, Output output) {
    return std::find(use.outputs.begin(), use.outputs.end(), output) != use.outputs.end();
}

bool uses(const ChosenRun& run, const OptionUse& use) {
    if (!madeBy(use, run.output)) {
        return false;
    }
    switch (use.needs) {
        case Needs::PngFile:
            return run.exportFormat == PictureFormat::Png;
        case Needs::StereogramWindow:
            return run.output != Output::Window || run.stereogramWindow;
        case Needs::Nothing:
            break;
    }
    return true;
}

QString extensionOf(PictureFormat format) {
    const auto named = std::find_if(kPictureFormats.begin(), kPictureFormats.end(),
                                    [format](const auto& f) { return f.format == format; });
    return QString::fromLatin1(named->extension);
}

// The run as a refusal names it: by the option that asks for it, or what it lacks for `use`.
QString runName(const ChosenRun& run, const OptionUse& use) {
    if (madeBy(use, run.output)) {
        if (use.needs == Needs::PngFile && run.exportFormat) {
            return QStringLiteral("--export FILE.") + extensionOf(*run.exportFormat);
        }
        return translate("CommandLine", "the window without --stereogram");
    }
    switch (run.output) {
        case Output::Window:
            return translate("CommandLine", "the window");
        case Output::PictureExport:
            return QStringLiteral("--export");
        case Output::StereogramExport:
            return QStringLiteral("--view stereogram");
        case Output::Table:
            return QStringLiteral("--table");
        case Output::Groups:
            return QStringLiteral("--groups");
        case Output::Positions:
            return QStringLiteral("--positions");
    }
    return {};
}

QString notUsed(const ChosenRun& run, const OptionUse& use, const QString& given) {
    return translate("CommandLine", "%1 does not use %2").arg(runName(run, use), given);
}

}  // namespace

std::optional<QString> repeatedOrClashing(const QCommandLineParser& parser, const OptionSet& set) {
    const QList<const QCommandLineOption*> outputs{&set.exportTo, &set.table, &set.groups,
                                                   &set.positions};
    QList<const QCommandLineOption*> seen;
    QList<const QCommandLineOption*> asked;
    for (const QString& name : parser.optionNames()) {
        const QCommandLineOption* option = set.named(name);
        if (seen.contains(option)) {
            return translate("CommandLine", "%1 is given twice").arg(longName(*option));
        }
        seen << option;
        if (outputs.contains(option)) {
            asked << option;
        }
    }
    if (asked.size() > 1) {
        return translate("CommandLine", "%1 and %2 cannot be used together")
            .arg(longName(*asked[0]), longName(*asked[1]));
    }
    return std::nullopt;
}

std::optional<QString> unusedByRun(const QCommandLineParser& parser, const OptionSet& set,
                                   bool vectorGiven, const ChosenRun& run) {
    const std::vector<OptionUse> all = optionUses(set);
    for (const QString& name : parser.optionNames()) {
        const QCommandLineOption* option = set.named(name);
        const auto use = std::find_if(all.begin(), all.end(),
                                      [option](const OptionUse& u) { return u.option == option; });
        if (use != all.end() && !uses(run, *use)) {
            return notUsed(run, *use, longName(*option));
        }
    }
    if (vectorGiven && !uses(run, vectorUse())) {
        return notUsed(run, vectorUse(), translate("CommandLine", "the vector X Y Z"));
    }
    return std::nullopt;
}

}  // namespace ui

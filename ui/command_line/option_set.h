// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace ui {

// A PNG export at a larger device pixel ratio would be too large to hold in memory.
inline constexpr double kScaleMaximum = 16;
// --play writes this many frames for each second of the motion.
inline constexpr int kPlayFramesPerSecond = 30;
// The value of --zoom that fits the picture instead of a number.
inline constexpr char kZoomFit[] = "fit";

// The program's options with their help, in the user's language.
struct OptionSet {
    OptionSet();

    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption zoom;
    QCommandLineOption poles;
    QCommandLineOption noLines;
    QCommandLineOption axes;
    QCommandLineOption elements;
    QCommandLineOption turn;
    QCommandLineOption exportTo;
    QCommandLineOption scale;
    QCommandLineOption play;
    QCommandLineOption table;
    QCommandLineOption group;
    QCommandLineOption groups;
    QCommandLineOption positions;
    QCommandLineOption view;
    QCommandLineOption stereogram;
    QCommandLineOption noElements;
    QCommandLineOption colour;

    // In the order the help lists them.
    QList<const QCommandLineOption*> all() const;
    // The option one of whose names, without its dashes, this is; none for an unknown name.
    const QCommandLineOption* named(const QString& name) const;
};

// The option as the help writes it, with its long name: "--zoom".
QString longName(const QCommandLineOption& option);

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace ui {

// The help's Markdown in the user's language, English where it has none: the sections on the
// colours, the controls and the keys, as the build cut them out of the README or the language's
// help, with the captions' shortcut markers shown as the buttons show them.
QString helpMarkdown();

// The Markdown with each quoted caption's marker ("Fix &F") made the underlined letter the
// button shows ("Fix <u>F</u>").
QString shownMarkers(const QString& markdown);

}  // namespace ui

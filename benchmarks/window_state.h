// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace bench {

struct WindowUnderTest;

// Makes the window the active one with the keyboard focus on its picture, as a user finds it
// on coming back to it; on the offscreen platform only one window is active at a time.
// Returns what is wrong if it did not get there, or empty.
QString bringToFront(const WindowUnderTest& window);

// What is wrong, if anything, with `window` being the active window and `focus` holding the
// keyboard focus.
QString frontState(const WindowUnderTest& window, const QWidget* focus);

// What differs between the two windows' scenes and controls, or empty: both must show the
// same points in the same places, with the same zoom and centre lines.
QString sameScene(const WindowUnderTest& ours, const WindowUnderTest& bare);

// What differs between two widgets as they are painted now, or empty: "the bare `what` differs
// from ours in 12 pixels", counted in device pixels.
QString differentLook(QWidget* ours, QWidget* bare, const QString& what);

}  // namespace bench

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace bench {

struct WindowUnderTest;

// One thing a user does, repeated through a block of measured events in one window. Both
// windows of a round go through the same steps, so that the blocks measure the same events.
class UserEvent {
public:
    virtual ~UserEvent() = default;

    // The row's name in the results, e.g. "roll_click".
    virtual const char* id() const = 0;
    // Unmeasured: a few of the events, so that the measured ones start from the state in which
    // they repeat: caches warm, the pointer or the focus where the events leave them. Returns
    // why the events cannot run in this window, or empty.
    virtual QString warmUp(const WindowUnderTest& window) = 0;
    // The widget that holds the keyboard focus through the measured events.
    virtual QWidget* focusDuring(const WindowUnderTest& window) const = 0;
    // Asked just before the k-th event: the widgets it must repaint.
    virtual std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int k) = 0;
    // The k-th event, as the user's input through Qt's dispatch; measured.
    virtual void perform(const WindowUnderTest& window, int k) = 0;
    // After the k-th event and its repaint: what is wrong with what the window shows, or empty.
    virtual QString check(const WindowUnderTest& window, int k) const = 0;
    // Unmeasured, once the block is over or has failed: lets go of what the events hold, such
    // as a mouse button, so that the next block starts free.
    virtual void finish(const WindowUnderTest& /*window*/) {}
};

}  // namespace bench

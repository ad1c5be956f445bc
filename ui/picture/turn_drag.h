// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <optional>

namespace ui {

// The left button held on the picture: a click while the pointer stays within Qt's start-drag
// distance of the press, a drag that turns the view once it goes that far. The drag turns by
// the whole way from the press, the start-drag distance included, so that a drag there and back
// along one line turns the scene back.
class TurnDrag {
public:
    // Half a degree a pixel: a roll step every ten pixels.
    static constexpr double kDegreesPerPixel = 0.5;

    // What a move turns, in degrees: across about the view's vertical axis, to the right for
    // a move to the right, and down about its horizontal axis for a move down.
    struct Turn {
        double acrossDegrees;
        double downDegrees;
    };

    void press(QPointF at);
    // The turn of a move to `at`, in logical pixels: none without a press, nor before the drag.
    std::optional<Turn> moveTo(QPointF at);
    // Ends the press, if any; whether it had become a drag.
    bool release();

    bool pressed() const { return last_.has_value(); }
    bool dragging() const { return dragging_; }

private:
    // Where the pointer was pressed, or where it was when the view was last turned.
    std::optional<QPointF> last_;
    bool dragging_ = false;
};

}  // namespace ui

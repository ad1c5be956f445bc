// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "model/colour.h"
#include "ui/picture/draw_call.h"
#include "ui/picture/turn_drag.h"
#include "ui/picture/wheel_notches.h"

namespace ui {

// The widget behind a picture box: it keeps the calls made since the last clear, paints them
// straight onto the screen in device pixels in every repaint, and reports the pointer and the
// drags that turn the view, showing an open hand over it and a closed one while held. A new
// picture is repainted only where it differs from the one shown: a picture drawn again with the
// very same calls costs nothing.
class SurfaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceWidget(QWidget* parent);

    void setBackground(model::ColourValue colour);
    model::ColourValue background() const { return background_; }
    void clear();
    void add(const DrawCall& call);
    const std::vector<DrawCall>& calls() const { return calls_; }
    std::uint64_t clearCount() const { return clearCount_; }
    // The picture as shown, at the device's resolution, rendered afresh.
    QImage picture() const;

signals:
    // A left press and release, both inside the surface, with no drag between them.
    void clicked();
    // The pointer's position in twips from the top-left corner, with or without buttons or keys
    // held: nothing the window does depends on them. None while a drag turns the view; its
    // release, inside the surface, tells where the pointer is.
    void mouseMoved(float x, float y);
    // A move of the left button's drag: the turn it makes of the view, in degrees.
    void dragTurned(double acrossDegrees, double downDegrees);
    // The right button, the Menu key or Shift+F10 asks for the context menu at `at`, in the
    // surface's pixels: where the pointer is, or the centre when it came from the keyboard.
    void contextMenuRequested(const QPoint& at);
    // A key pressed while the surface has the focus, as Qt names it; the key goes on to the
    // window as any key a widget does not use.
    void keyPressed(int key);
    // Whole notches of the wheel over the surface, forward positive.
    void wheelTurned(std::int16_t notches);
    // The pointer has left the surface.
    void pointerLeft();
    // The keyboard focus has gone elsewhere.
    void focusLeft();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The rest of the input, in surface_input.cpp.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintPicture(QPainter& painter, const QRect& area) const;
    void scheduleRepaint();
    void repaintChanges();
    QRect changedOnScreen(const std::vector<DrawCall>& calls) const;
    void reportPointer(QPointF at);
    // Whether the press that ends had become a drag.
    bool endPress();

    model::ColourValue background_ = 0;
    std::vector<DrawCall> calls_;
    std::uint64_t clearCount_ = 0;
    // The calls the screen was last asked to show, unless it is to be repainted whole.
    std::vector<DrawCall> screenCalls_;
    bool screenWhole_ = true;
    // The calls of one event come one by one; their repaint is worked out once they are all in.
    bool repaintScheduled_ = false;
    TurnDrag drag_;
    WheelNotches wheel_;
};

}  // namespace ui

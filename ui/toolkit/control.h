// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/toolkit/window.h"

class QWidget;

namespace ui {

// A control placed in twips. It reports back exactly the measures it was given, whatever the
// rounding to pixels.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    void setLeft(double twips);
    // All four edges in one step, the widget placed once.
    void setBounds(double left, double top, double width, double height);
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }

    // The name assistive technology reads out for the control.
    void setAccessibleName(const std::string& name);
    // The tip shown while the pointer rests on the control; a tip already on show follows.
    void setToolTip(const std::string& tip);

    QWidget* widget() const { return widget_; }

protected:
    // Takes ownership of the widget; `name` is the control's name in the window's design.
    Control(QWidget* widget, const std::string& name);

private:
    void placeWidget();

    QWidget* widget_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
};

// A control of one widget kind, created in the window's client area; `Base` is Control or a
// kind of control that more widgets share.
template <class Widget, class Base = Control>
class ControlOf : public Base {
public:
    Widget* widget() const { return static_cast<Widget*>(Base::widget()); }

protected:
    ControlOf(Window& window, const std::string& name) : Base(new Widget(window.widget()), name) {}
};

}  // namespace ui

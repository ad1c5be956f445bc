#pragma once

#include <string>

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
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }

    // The name assistive technology reads out for the control.
    void setAccessibleName(const std::string& name);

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

}  // namespace ui

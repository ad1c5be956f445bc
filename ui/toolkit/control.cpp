#include "ui/toolkit/control.h"

#include <QString>
#include <QWidget>

#include "ui/toolkit/twips.h"

namespace ui {

Control::Control(QWidget* widget, const std::string& name) : widget_(widget) {
    widget_->setObjectName(QString::fromStdString(name));
}

Control::~Control() {
    delete widget_;
}

void Control::setLeft(double twips) {
    left_ = twips;
    placeWidget();
}

void Control::setTop(double twips) {
    top_ = twips;
    placeWidget();
}

void Control::setWidth(double twips) {
    width_ = twips;
    placeWidget();
}

void Control::setHeight(double twips) {
    height_ = twips;
    placeWidget();
}

void Control::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

// The full geometry every time: a widget that was only moved is resized by Qt when shown.
void Control::placeWidget() {
    widget_->setGeometry(pixelRect(left_, top_, width_, height_));
}

}  // namespace ui

// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit/control.h"

#include <QCursor>
#include <QString>
#include <QToolTip>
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
    setBounds(twips, top_, width_, height_);
}

void Control::setBounds(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    placeWidget();
}

void Control::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void Control::setToolTip(const std::string& tip) {
    const QString text = QString::fromStdString(tip);
    if (QToolTip::isVisible() && QToolTip::text() == widget_->toolTip() && widget_->underMouse()) {
        QToolTip::showText(QCursor::pos(), text, widget_);
    }
    widget_->setToolTip(text);
}

// The full geometry every time: a widget that was only moved is resized by Qt when shown.
void Control::placeWidget() {
    widget_->setGeometry(pixelRect(left_, top_, width_, height_));
}

}  // namespace ui

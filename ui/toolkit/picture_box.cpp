#include "ui/toolkit/picture_box.h"

#include <QImage>

namespace ui {

PictureBox::PictureBox(Window& window, const std::string& name) : ControlOf(window, name) {}

void PictureBox::setBackColour(model::ColourValue colour) {
    widget()->setBackground(colour);
}

void PictureBox::clear() {
    widget()->clear();
}

float PictureBox::outerWidth() const {
    return static_cast<float>(width());
}

float PictureBox::outerHeight() const {
    return static_cast<float>(height());
}

void PictureBox::circle(float x, float y, float radius, model::ColourValue colour) {
    widget()->add({DrawCall::Kind::Circle, x, y, radius, 0, colour});
}

void PictureBox::line(float x1, float y1, float x2, float y2, model::ColourValue colour) {
    widget()->add({DrawCall::Kind::Line, x1, y1, x2, y2, colour});
}

QImage PictureBox::picture() const {
    return widget()->picture();
}

}  // namespace ui

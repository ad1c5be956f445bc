#include "ui/toolkit/text_control.h"

#include <QFont>
#include <QWidget>

namespace ui {

void TextControl::setFontSize(double points) {
    QFont font = widget()->font();
    font.setPointSizeF(points);
    widget()->setFont(font);
}

}  // namespace ui

#include "ui/toolkit/label.h"

#include <QLabel>
#include <QPalette>

#include "ui/toolkit/caption_fit.h"
#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/window.h"

namespace ui {

Label::Label(Window& window, const std::string& name)
    : TextControl(new QLabel(window.widget()), name), label_(static_cast<QLabel*>(widget())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAutoFillBackground(true);
    label_->setFocusPolicy(Qt::NoFocus);
    fit_ = new CaptionFit(
        label_, [this] { return label_->text(); },
        [this] { return label_->contentsRect().width(); });
}

void Label::setText(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label_->setText(text);
    fit_->refit();
}

void Label::setFontSize(double points) {
    TextControl::setFontSize(points);
    fit_->refit();
}

void Label::setForeColour(model::ColourValue colour) {
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    label_->setPalette(palette);
}

void Label::setBackColour(model::ColourValue colour) {
    QPalette palette = label_->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    label_->setPalette(palette);
}

void Label::setCentred() {
    label_->setAlignment(Qt::AlignCenter);
}

model::ColourValue Label::backColour() const {
    const QColor c = label_->palette().color(QPalette::Window);
    return model::colourValue(c.red(), c.green(), c.blue());
}

}  // namespace ui

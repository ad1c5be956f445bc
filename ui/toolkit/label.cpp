#include "ui/toolkit/label.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include "ui/toolkit/caption_fit.h"
#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/window.h"

namespace ui {

// A label that draws a caption wider than itself narrower, so that it shows whole.
class FittingLabel : public QLabel {
public:
    explicit FittingLabel(QWidget* parent)
        : QLabel(parent),
          fit_(new CaptionFit(
              this, [this] { return text(); }, [this] { return contentsRect().width(); })) {}

    CaptionFit& fit() const { return *fit_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (fit_->scale() == 1.0) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawNarrowed(painter, contentsRect(), fit_->scale(), [this, &painter](const QRect& room) {
            style()->drawItemText(&painter, room,
                                  QStyle::visualAlignment(layoutDirection(), alignment()),
                                  palette(), isEnabled(), text(), foregroundRole());
        });
    }

private:
    CaptionFit* fit_;
};

Label::Label(Window& window, const std::string& name)
    : TextControl(new FittingLabel(window.widget()), name),
      label_(static_cast<FittingLabel*>(widget())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAutoFillBackground(true);
    label_->setFocusPolicy(Qt::NoFocus);
}

void Label::setText(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label_->setText(text);
    label_->fit().refit();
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

double Label::captionScale() const {
    return label_->fit().scale();
}

model::ColourValue Label::backColour() const {
    const QColor c = label_->palette().color(QPalette::Window);
    return model::colourValue(c.red(), c.green(), c.blue());
}

}  // namespace ui

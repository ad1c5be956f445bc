#include "ui/toolkit/check_box.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/toolkit/caption_fit.h"
#include "ui/toolkit/window.h"

namespace ui {

// A check box that draws a caption wider than its room narrower, so that it shows whole.
class FittingCheckBox : public QCheckBox {
public:
    explicit FittingCheckBox(QWidget* parent)
        : QCheckBox(parent),
          fit_(new CaptionFit(
              this, [this] { return text(); }, [this] { return captionRoom(); })) {}

    CaptionFit& fit() const { return *fit_; }

    int captionRoom() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
    }

protected:
    // The style's own parts, the box, the caption and the focus frame, with only the caption
    // narrowed.
    void paintEvent(QPaintEvent* event) override {
        const double scale = fit_->scale();
        if (scale == 1.0) {
            QCheckBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStyleOptionButton part = option;
        part.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, part);
        const QRect room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        drawNarrowed(painter, room, scale, [&painter, &part](const QRect& narrowedRoom) {
            part.rect = narrowedRoom;
            painter.drawControl(QStyle::CE_CheckBoxLabel, part);
        });
        if (option.state & QStyle::State_HasFocus) {
            // The style frames the whole caption up to the edge, which the narrowed one reaches.
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    CaptionFit* fit_;
};

CheckBox::CheckBox(Window& window, const std::string& name)
    : Control(new FittingCheckBox(window.widget()), name),
      box_(static_cast<FittingCheckBox*>(widget())) {
    QObject::connect(box_, &QCheckBox::clicked, [this] { raiseClick(); });
}

void CheckBox::setCaption(const std::string& caption) {
    box_->setText(QString::fromStdString(caption));
    box_->setToolTip(box_->text());
    box_->fit().refit();
}

double CheckBox::captionScale() const {
    return box_->fit().scale();
}

std::int16_t CheckBox::value() const {
    return box_->isChecked() ? kChecked : kUnchecked;
}

void CheckBox::setValue(std::int16_t value) {
    const bool checked = value != kUnchecked;
    if (checked == box_->isChecked()) {
        return;
    }
    box_->setChecked(checked);
    raiseClick();
}

void CheckBox::onClick(std::function<void()> handler) {
    clickHandler_ = std::move(handler);
}

void CheckBox::raiseClick() {
    if (clickHandler_) {
        clickHandler_();
    }
}

}  // namespace ui

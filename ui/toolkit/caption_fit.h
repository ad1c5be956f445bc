#pragma once

#include <QObject>
#include <functional>

class QFont;
class QPainter;
class QRect;
class QString;
class QWidget;

namespace ui {

// The horizontal scale at which a caption's widest line fits `room` pixels: 1 when it fits as
// it is or there is no room, else narrower, down to 0.55 of its width, past which it is cut.
double captionScale(const QFont& font, const QString& caption, int room);

// Runs `draw` with the painter narrowed to `scale` from the left edge of `room`, handing it
// the room as it measures in the narrowed drawing.
void drawNarrowed(QPainter& painter, const QRect& room, double scale,
                  const std::function<void(const QRect&)>& draw);

// Keeps the scale of a widget's caption fitted to its room: at once while the widget is shown,
// else when it is next shown, so that a caption, font and size set one after another are fitted
// once. A new size or font is noticed here; a new caption is announced with refit(). The
// widget draws its caption at scale() with drawNarrowed(); narrowing by a painter scale keeps
// to the one font already loaded, where a narrower font would be a slow font load of its own.
class CaptionFit : public QObject {
public:
    // Owned by the widget; `caption` and `room` read the widget's current ones.
    CaptionFit(QWidget* widget, std::function<QString()> caption, std::function<int()> room);

    void refit();
    double scale() const { return scale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitNow();

    QWidget* widget_;
    std::function<QString()> caption_;
    std::function<int()> room_;
    double scale_ = 1.0;
    bool pending_ = false;
};

}  // namespace ui

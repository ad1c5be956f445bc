#pragma once

#include <QObject>
#include <functional>

class QString;
class QWidget;

namespace ui {

// Draws a caption wider than its room narrower, at the same point size, so that it shows
// whole; the narrowest is 55 percent of its normal width, past which it is cut.
void fitCaptionWidth(QWidget* widget, const QString& caption, int room);

// Keeps a widget's caption fitted to its room: at once while the widget is shown, else when it
// is next shown, so that a caption, font and size set one after another are fitted once. A new
// size is noticed here; a new caption or font is announced with refit().
class CaptionFit : public QObject {
public:
    // Owned by the widget; `caption` and `room` read the widget's current ones.
    CaptionFit(QWidget* widget, std::function<QString()> caption, std::function<int()> room);

    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitNow();

    QWidget* widget_;
    std::function<QString()> caption_;
    std::function<int()> room_;
    bool pending_ = false;
};

}  // namespace ui

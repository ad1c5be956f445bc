#pragma once

#include <QLabel>

namespace ui {

// A tool tip of the program's own, shown at once and placed beside a part of the screen that
// it must leave in sight, such as the circle of the point it describes.
class PointTip : public QLabel {
public:
    // A top-level tip that lives as long as `owner`.
    explicit PointTip(QWidget* owner);

    // Shows the text beside `keepClear` (global logical pixels), on the screen and off it.
    void showBeside(const QRect& keepClear, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui

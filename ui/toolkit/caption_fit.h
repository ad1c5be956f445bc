#pragma once

class QString;
class QWidget;

namespace ui {

// Draws a caption wider than its room narrower, at the same point size, so that it shows
// whole; the narrowest is 55 percent of its normal width, past which it is cut.
void fitCaptionWidth(QWidget* widget, const QString& caption, int room);

}  // namespace ui

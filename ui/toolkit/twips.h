#pragma once

class QRect;

namespace ui {

inline constexpr double kTwipsPerInch = 1440;

// Every measure of the window is in twips; this is the one conversion to logical pixels, from
// the primary screen's logical dpi (15 twips a pixel at 96 dpi). Qt scales logical pixels to
// the device on its own.
double twipsToPixels(double twips);
double pixelsToTwips(double pixels);

// The pixel rectangle of a box in twips, each edge rounded on its own so that neighbours
// meet without gap or overlap.
QRect pixelRect(double left, double top, double width, double height);

}  // namespace ui

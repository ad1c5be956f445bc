#include "ui/toolkit/twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <cmath>

namespace ui {
namespace {

constexpr double kUsualLogicalDpi = 96;

// The window has one layout, so one scale serves every control.
double gDisplayScale = 1;

double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : kUsualLogicalDpi;
}

int roundedPixels(double twips) {
    return static_cast<int>(std::lround(twipsToPixels(twips)));
}

}  // namespace

TwipsToPixels::TwipsToPixels() : scale_(gDisplayScale), dpi_(logicalDpi()) {}

double twipsToPixels(double twips) {
    return TwipsToPixels()(twips);
}

double pixelsToTwips(double pixels) {
    return pixels * kTwipsPerInch / (logicalDpi() * gDisplayScale);
}

QRect pixelRect(double left, double top, double width, double height) {
    const int x = roundedPixels(left);
    const int y = roundedPixels(top);
    return {x, y, roundedPixels(left + width) - x, roundedPixels(top + height) - y};
}

void setDisplayScale(double scale) {
    gDisplayScale = scale;
}

double displayScale() {
    return gDisplayScale;
}

double scaledPoints(double points) {
    return points * gDisplayScale;
}

}  // namespace ui

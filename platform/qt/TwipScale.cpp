// Checklist:
// - PerPixelX, PerPixelY: 1440 / logical dpi of the primary screen
// - conversions between twips and logical pixels, rounded to whole pixels

#include "platform/qt/TwipScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform::qt {

namespace {

constexpr float kTwipsPerInch = 1440.0f;
// Equals 1440 / 96, and stands in when there is no screen or its dpi is not positive.
constexpr float kDefaultTwipsPerPixel = 15.0f;

// At 96 dpi this gives 15 twips per pixel, at 144 dpi 10.
float PerPixel(qreal dotsPerInch) {
    if (dotsPerInch <= 0)
        return kDefaultTwipsPerPixel;
    return kTwipsPerInch / static_cast<float>(dotsPerInch);
}

const QScreen* PrimaryScreen() {
    return QGuiApplication::primaryScreen();
}

} // namespace

// The screen is asked on each call, so no scale is cached that could go stale.
float TwipScale::PerPixelX() {
    const QScreen* screen = PrimaryScreen();
    return screen ? PerPixel(screen->logicalDotsPerInchX()) : kDefaultTwipsPerPixel;
}

float TwipScale::PerPixelY() {
    const QScreen* screen = PrimaryScreen();
    return screen ? PerPixel(screen->logicalDotsPerInchY()) : kDefaultTwipsPerPixel;
}

// Halves round away from zero: at 15 twips per pixel, 100 twips are 6.67 and become 7 pixels.
int TwipScale::ToPixelsX(float twips) {
    return static_cast<int>(std::lround(twips / PerPixelX()));
}
int TwipScale::ToPixelsY(float twips) {
    return static_cast<int>(std::lround(twips / PerPixelY()));
}
// Not rounded, and no exact inverse of ToPixelsX: those 7 pixels come back as 105 twips.
float TwipScale::FromPixelsX(int pixels) {
    return static_cast<float>(pixels) * PerPixelX();
}
float TwipScale::FromPixelsY(int pixels) {
    return static_cast<float>(pixels) * PerPixelY();
}

} // namespace platform::qt

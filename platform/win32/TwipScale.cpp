// Checklist:
// - PerPixelX, PerPixelY: 1440 / logical dpi of the screen
// - conversions between twips and pixels, rounded to whole pixels

#include "platform/win32/TwipScale.h"

#include "platform/win32/WindowsApi.h"

#include <cmath>

namespace platform::win32 {

namespace {

constexpr float kTwipsPerInch = 1440.0f;
// Used when the screen gives no resolution: 1440 / 96 dpi = 15.
constexpr float kDefaultTwipsPerPixel = 15.0f;

float PerPixel(int capability) {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = screen ? GetDeviceCaps(screen, capability) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dotsPerInch > 0 ? kTwipsPerInch / static_cast<float>(dotsPerInch) : kDefaultTwipsPerPixel;
}

} // namespace

float TwipScale::PerPixelX() {
    // Measured at the first call and kept until the program ends, so every conversion uses the
    // same scale; a later change of resolution isn't noticed.
    static const float perPixel = PerPixel(LOGPIXELSX);
    return perPixel;
}

float TwipScale::PerPixelY() {
    static const float perPixel = PerPixel(LOGPIXELSY);
    return perPixel;
}

int TwipScale::ToPixelsX(float twips) {
    // Rounds to the nearest pixel, halves away from zero. At 15 twips per pixel, 100 twips give
    // 6.67 and so 7 pixels, which convert back to 105: a round trip needn't return the value set.
    return static_cast<int>(std::lround(twips / PerPixelX()));
}
int TwipScale::ToPixelsY(float twips) {
    return static_cast<int>(std::lround(twips / PerPixelY()));
}
float TwipScale::FromPixelsX(int pixels) {
    return static_cast<float>(pixels) * PerPixelX();
}
float TwipScale::FromPixelsY(int pixels) {
    return static_cast<float>(pixels) * PerPixelY();
}

} // namespace platform::win32

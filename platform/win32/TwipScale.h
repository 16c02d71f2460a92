#pragma once

// Checklist:
// - PerPixelX, PerPixelY: 1440 / logical dpi of the screen
// - conversions between twips and pixels, rounded to whole pixels

namespace platform::win32 {

// Twips (1/1440 inch) against the screen's pixels: 15 twips per pixel at 96 dpi.
class TwipScale {
public:
    static float PerPixelX();
    static float PerPixelY();
    static int ToPixelsX(float twips);
    static int ToPixelsY(float twips);
    static float FromPixelsX(int pixels);
    static float FromPixelsY(int pixels);
};

} // namespace platform::win32

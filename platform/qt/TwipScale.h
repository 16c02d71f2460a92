#pragma once

// Checklist:
// - PerPixelX, PerPixelY: 1440 / logical dpi of the primary screen
// - conversions between twips and logical pixels, rounded to whole pixels

namespace platform::qt {

// Twips (1/1440 inch) against the logical pixels that Qt lays widgets out in: 15 twips per pixel at 96 dpi.
// Qt scales logical pixels to device pixels on high-DPI screens, so these stay the same there.
class TwipScale {
public:
    static float PerPixelX();
    static float PerPixelY();
    static int ToPixelsX(float twips);
    static int ToPixelsY(float twips);
    static float FromPixelsX(int pixels);
    static float FromPixelsY(int pixels);
};

} // namespace platform::qt

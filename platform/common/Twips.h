#pragma once

// Checklist:
// - twips (1/1440 inch) per pixel from a resolution in dots per inch; 15 where the system gives none
// - conversions between twips and pixels, rounded to whole pixels
// - TwipScaleOf: the conversions of a backend's screen, from its twips per pixel across and down

namespace platform::common {

class Twips {
public:
    static constexpr float kPerInch = 1440.0f;
    // 96 dots per inch.
    static constexpr float kDefaultPerPixel = 15.0f;

    // A resolution of 0 or less is one the system does not know.
    static float PerPixel(double dotsPerInch);
    static int ToPixels(float twips, float perPixel);
    static float FromPixels(int pixels, float perPixel);
};

// The twip conversions of a screen: Resolution gives its twips per pixel (PerPixelX, PerPixelY).
template <class Resolution> class TwipScaleOf : public Resolution {
public:
    static int ToPixelsX(float twips) { return Twips::ToPixels(twips, Resolution::PerPixelX()); }
    static int ToPixelsY(float twips) { return Twips::ToPixels(twips, Resolution::PerPixelY()); }
    static float FromPixelsX(int pixels) { return Twips::FromPixels(pixels, Resolution::PerPixelX()); }
    static float FromPixelsY(int pixels) { return Twips::FromPixels(pixels, Resolution::PerPixelY()); }
};

} // namespace platform::common

// Checklist:
// - twips (1/1440 inch) per pixel from a resolution in dots per inch; 15 where the system gives none
// - conversions between twips and pixels, rounded to whole pixels

#include "platform/common/Twips.h"

#include <cmath>

namespace platform::common {

float Twips::PerPixel(double dotsPerInch) {
    if (dotsPerInch <= 0)
        return kDefaultPerPixel;
    return kPerInch / static_cast<float>(dotsPerInch);
}

int Twips::ToPixels(float twips, float perPixel) {
    return static_cast<int>(std::lround(twips / perPixel));
}

float Twips::FromPixels(int pixels, float perPixel) {
    return static_cast<float>(pixels) * perPixel;
}

} // namespace platform::common

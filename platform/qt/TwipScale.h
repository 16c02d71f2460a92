#pragma once

// Checklist:
// - PerPixelX, PerPixelY: 1440 / logical dpi of the primary screen; the conversions are common's (Twips)

#include "platform/common/Twips.h"

namespace platform::qt {

// The logical pixels that Qt lays widgets out in: 15 twips per pixel at 96 dpi. Qt scales logical pixels to
// device pixels on high-DPI screens, so these stay the same there.
struct QtScreenResolution {
    static float PerPixelX();
    static float PerPixelY();
};

using TwipScale = common::TwipScaleOf<QtScreenResolution>;

} // namespace platform::qt

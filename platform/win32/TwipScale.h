#pragma once

// Checklist:
// - PerPixelX, PerPixelY: 1440 / logical dpi of the screen; the conversions are common's (Twips)

#include "platform/common/Twips.h"

namespace platform::win32 {

// The screen's pixels: 15 twips per pixel at 96 dpi.
struct Win32ScreenResolution {
    static float PerPixelX();
    static float PerPixelY();
};

using TwipScale = common::TwipScaleOf<Win32ScreenResolution>;

} // namespace platform::win32

// Checklist:
// - PerPixelX, PerPixelY: 1440 / logical dpi of the screen; the conversions are common's (Twips)

#include "platform/win32/TwipScale.h"

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

namespace {

float PerPixel(int capability) {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = screen ? GetDeviceCaps(screen, capability) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return common::Twips::PerPixel(dotsPerInch);
}

} // namespace

float Win32ScreenResolution::PerPixelX() {
    static const float perPixel = PerPixel(LOGPIXELSX);
    return perPixel;
}

float Win32ScreenResolution::PerPixelY() {
    static const float perPixel = PerPixel(LOGPIXELSY);
    return perPixel;
}

} // namespace platform::win32

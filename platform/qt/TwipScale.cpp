// Checklist:
// - PerPixelX, PerPixelY: 1440 / logical dpi of the primary screen; the conversions are common's (Twips)

#include "platform/qt/TwipScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::qt {

float QtScreenResolution::PerPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? common::Twips::PerPixel(screen->logicalDotsPerInchX()) : common::Twips::kDefaultPerPixel;
}

float QtScreenResolution::PerPixelY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? common::Twips::PerPixel(screen->logicalDotsPerInchY()) : common::Twips::kDefaultPerPixel;
}

} // namespace platform::qt

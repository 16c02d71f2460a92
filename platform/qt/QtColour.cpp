// Checklist:
// - ToQColor / FromQColor: r + 256 g + 65536 b against QColor, kNoColour as an invalid QColor

#include "platform/qt/QtColour.h"

namespace platform::qt {

QColor QtColour::ToQColor(Colour colour) {
    if (colour < 0)
        return {};
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Colour QtColour::FromQColor(const QColor& colour) {
    if (!colour.isValid())
        return kNoColour;
    return RGB(colour.red(), colour.green(), colour.blue());
}

} // namespace platform::qt

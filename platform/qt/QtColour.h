#pragma once

// Checklist:
// - ToQColor / FromQColor: r + 256 g + 65536 b against QColor, kNoColour as an invalid QColor

#include "platform/Types.h"

#include <QColor>

namespace platform::qt {

// Colours r + 256 g + 65536 b against QColor; kNoColour (and any other negative value) is an invalid QColor.
class QtColour {
public:
    static QColor ToQColor(Colour colour);
    static Colour FromQColor(const QColor& colour);
};

} // namespace platform::qt

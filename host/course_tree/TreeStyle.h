#pragma once

#include "platform/Picture.h"
#include "platform/Types.h"

#include <cstdint>

namespace host {

// The node styles and colours of both trees and the button pointer, as the menu reads them from its
// configuration. Colours are r + 256 g + 65536 b; platform::kNoColour is none.
struct TreeStyle {
    int16_t UnitFontSize = 0;
    bool UnitAttrBold = false;
    platform::Colour UnitForeRGB = 0;
    int16_t LessonFontSize = 0;
    bool LessonAttrBold = false;
    platform::Colour LessonForeRGB = 0;
    int16_t ToolFontSize = 0;
    bool ToolAttrBold = false;
    platform::Colour ToolForeRGB = 0;
    platform::Colour SelectedForeRGB = 0;
    platform::Colour SelectedBackRGB = 0;
    platform::Colour EnteredForeRGB = 0;
    platform::Colour HiLiteForeRGB = 0;
    platform::Colour HiLiteBackRGB = platform::kNoColour;
    // The picture of the pointer over a node that can be clicked.
    platform::PicturePtr ButtonPointer;
};

} // namespace host

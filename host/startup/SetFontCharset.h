#pragma once

#include "platform/Font.h"

namespace host {

// Fits a font's character set (and for the East Asian code pages its face) to the system's ANSI code page.
void SetFontCharset(platform::Font& font);

} // namespace host

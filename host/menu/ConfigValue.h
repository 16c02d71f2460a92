#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// Conversions of configuration values by the kind of their key. Each raises core::Error when the text is not
// of that kind; the reader itself never judges values.

// A decimal number as a 16-bit integer, a fraction rounded half to even; out of range raises Error 6.
std::int16_t ConfigInteger(std::string_view text);
// "True" or "False" in any letter case, or a number (0 is false).
bool ConfigBoolean(std::string_view text);
// A colour written RGB(r,g,b) as r + 256 * g + 65536 * b. The first four characters and the last one are not
// examined; missing components count as 0, components below 0 as 0 and above 255 as 255. Fails on fewer than
// five characters, an empty list, nothing after the last comma, a fourth component or a component beyond 16
// bits.
platform::Colour ParseRGB(std::string_view text);
// A text written between quotation marks, without its first and last character; shorter texts give empty
// text.
std::string UnquotedConfigText(std::string_view text);

} // namespace host

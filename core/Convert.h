#pragma once

#include <cstdint>
#include <string_view>

namespace core {

// Rounds halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2); a result outside the type's range,
// or not a number, raises Error 6 "Overflow".
int16_t ToInteger16(double value);
int32_t ToInteger32(double value);

// Reads the number at the start of the text: leading blanks (space, tab, CR, LF) skipped, an optional sign,
// digits with one "." as decimal point, an optional exponent; reading stops at the first character that
// cannot continue the number. No number reads as 0 ("12abc" -> 12, "abc" -> 0, "1.2.3" -> 1.2). A number too
// large for a double raises Error 6.
double LeadingNumber(std::string_view text);

// "True" or "False" in any letter case, or a number in the host number format (non-zero is true); surrounding
// spaces are ignored. Anything else raises Error 13.
bool ToBoolean(std::string_view text);

// The whole text (surrounding spaces ignored) read as a number in the host number format: optional sign,
// digits with optional thousands separators, the decimal separator, an optional exponent. Anything else
// raises Error 13; a number too large for a double raises Error 6.
double TextToNumber(std::string_view text);
int16_t TextToInteger16(std::string_view text);
int32_t TextToInteger32(std::string_view text);

} // namespace core

/*
 * Lowers one UTF-16 unit through LCMapStringW and returns the letter unchanged when the call does
 * not write exactly one unit.
 */
#include "platform/system/LetterCase.h"

#include <windows.h>

namespace platform::system {

char32_t LowerCaseLetter(char32_t letter) {
    if (letter > 0xFFFF) {
        return letter;
    }
    wchar_t unit = static_cast<wchar_t>(letter);
    wchar_t lowered = unit;
    if (LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, &unit, 1, &lowered, 1) != 1) {
        return letter;
    }
    return lowered;
}

} // namespace platform::system

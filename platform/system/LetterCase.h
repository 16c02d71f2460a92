#pragma once

namespace platform::system {

// The lower-case form of one letter by the system's character tables: towlower under a UTF-8 character-type
// locale on POSIX (ASCII only when the C library has no such locale), LCMapString with the invariant locale
// on Windows. Code points beyond the Basic Multilingual Plane stay as they are on Windows.
char32_t LowerCaseLetter(char32_t letter);

} // namespace platform::system

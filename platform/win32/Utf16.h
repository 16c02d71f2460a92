#pragma once

// Checklist:
// - Widen: UTF-8 text as the UTF-16 the wide Windows calls take
// - Narrow: UTF-16 back to UTF-8

#include <string>
#include <string_view>

namespace platform::win32 {

// Text inside the program is UTF-8; the Windows calls of this backend are the wide ones.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

} // namespace platform::win32

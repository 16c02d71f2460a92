#pragma once

#include <string>
#include <string_view>

namespace platform::system {

// UTF-8 to and from the UTF-16 of the Windows wide-character calls. Not valid UTF-8 gives U+FFFD.
std::wstring WidenUtf8(std::string_view utf8);
std::string NarrowToUtf8(std::wstring_view wide);
// The system's message text for a Win32 error code, without its line end.
std::string SystemErrorText(unsigned long code);

} // namespace platform::system

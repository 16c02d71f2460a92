#pragma once

#include <string>
#include <string_view>

// What core takes from the operating system's text services, through an interface of its own: core calls
// the system from nowhere else. platform/system's text library (SystemText.cpp there) supplies it; core
// links that library and includes nothing of it.
namespace core::system_text {

// Whether the system converts to and from the code page (UTF-8 itself is core's business).
bool IsAvailable(int codePage);
// The code page must be available.
std::string ToUtf8(std::string_view bytes, int codePage);
std::string FromUtf8(std::string_view utf8, int codePage);
// The system ANSI code page.
int AnsiCodePage();
// The lower-case form of one letter by the system's character tables.
char32_t LowerCaseLetter(char32_t letter);

} // namespace core::system_text

#pragma once

#include <string>
#include <string_view>

namespace platform::system {

// Conversion between UTF-8 and the system's single- and double-byte code pages: iconv on POSIX,
// MultiByteToWideChar and WideCharToMultiByte on Windows. Characters that the target cannot represent, and
// bytes that are not valid in the source, become "?", except where the system itself decodes a byte that has
// no character: Windows gives an undefined byte of 1252 (0x81) as U+0081 and a bad lead byte of 932 as a
// katakana middle dot, where iconv reports it, so POSIX gives "?". UTF-8 itself (65001) is core's business.
class CodePageConverter {
public:
    // Whether the system can convert to and from the code page.
    static bool IsAvailable(int codePage);
    // The code page must be available.
    static std::string ToUtf8(std::string_view bytes, int codePage);
    static std::string FromUtf8(std::string_view utf8, int codePage);
    // The system ANSI code page. POSIX has none: it is the setting COURSEHOST_ACP (decimal), 1252 when unset
    // or not available. Windows: GetACP().
    static int AnsiCodePage();
};

} // namespace platform::system

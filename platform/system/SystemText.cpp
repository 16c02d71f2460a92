// The system's side of core's text interface.
#include "core/SystemText.h"

#include "platform/system/CodePageConverter.h"
#include "platform/system/LetterCase.h"

namespace core::system_text {

using platform::system::CodePageConverter;

bool IsAvailable(int codePage) {
    return CodePageConverter::IsAvailable(codePage);
}

std::string ToUtf8(std::string_view bytes, int codePage) {
    return CodePageConverter::ToUtf8(bytes, codePage);
}

std::string FromUtf8(std::string_view utf8, int codePage) {
    return CodePageConverter::FromUtf8(utf8, codePage);
}

int AnsiCodePage() {
    return CodePageConverter::AnsiCodePage();
}

char32_t LowerCaseLetter(char32_t letter) {
    return platform::system::LowerCaseLetter(letter);
}

} // namespace core::system_text

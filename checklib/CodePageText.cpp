#include "checklib/CodePageText.h"

#include "core/CodePage.h"
#include "core/Text.h"

#include <algorithm>

namespace checklib {

std::string CodePageText::ToUtf8(std::string_view text) {
    return core::DecodeCodePage(text, core::SystemCodePage());
}

std::string CodePageText::FromUtf8(std::string_view utf8) {
    return core::EncodeCodePage(utf8, core::SystemCodePage());
}

std::filesystem::path CodePageText::ToPath(std::string_view text) {
    const auto utf8 = ToUtf8(text);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string CodePageText::FromPath(const std::filesystem::path& path) {
    const auto utf8 = path.u8string();
    return FromUtf8(std::string(utf8.begin(), utf8.end()));
}

std::string CodePageText::Lower(std::string_view text) {
    const auto utf8 = ToUtf8(text);
    // Bytes that the code page does not define would come back as "?"; such a text is lowered in ASCII
    // only, so that no byte of it is lost.
    if (FromUtf8(utf8) == text) {
        return FromUtf8(core::FoldCase(utf8));
    }
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered;
}

bool CodePageText::EqualsNoCase(std::string_view left, std::string_view right) {
    return core::EqualsNoCase(ToUtf8(left), ToUtf8(right));
}

} // namespace checklib

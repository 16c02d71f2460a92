/*
 * Converts text between UTF-8 and a code page through the Windows calls, with UTF-16 as the middle
 * step. Both directions widen the input, turn the marks of undecodable bytes into "?", and narrow
 * the result to the target encoding. Nothing is kept between calls.
 */
#include "platform/system/CodePageConverter.h"

#include <windows.h>

namespace platform::system {

namespace {

std::wstring ToWide(std::string_view bytes, int codePage) {
    // MultiByteToWideChar fails on a length of zero, so empty text is answered here.
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    // The first call has no buffer and only returns the length needed; the second fills a string
    // of that length. As the size is passed explicitly, no terminating null is counted.
    const int length = MultiByteToWideChar(static_cast<UINT>(codePage), 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(static_cast<UINT>(codePage), 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string FromWide(std::wstring_view wide, int codePage) {
    if (wide.empty()) {
        return {};
    }
    // No best fit: a character without its own byte sequence becomes "?" rather than a look-alike.
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    // For UTF-8 the call fails when it is given a substitute character or the best-fit flag, hence
    // null here and zero flags above.
    const char* fallback = codePage == CP_UTF8 ? nullptr : "?";
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(static_cast<UINT>(codePage), flags, wide.data(), size, nullptr, 0,
                                           fallback, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(static_cast<UINT>(codePage), flags, wide.data(), size, bytes.data(), length, fallback,
                        nullptr);
    return bytes;
}

// What MultiByteToWideChar makes of a byte sequence it cannot decode.
constexpr wchar_t kReplacementCharacter = 0xFFFD;

} // namespace

bool CodePageConverter::IsAvailable(int codePage) {
    return codePage > 0 && IsValidCodePage(static_cast<UINT>(codePage));
}

std::string CodePageConverter::ToUtf8(std::string_view bytes, int codePage) {
    std::wstring wide = ToWide(bytes, codePage);
    // This has to happen before narrowing, because UTF-8 can represent U+FFFD and would carry it
    // through. A U+FFFD that was really in the input becomes "?" as well.
    for (wchar_t& unit : wide) {
        if (unit == kReplacementCharacter) {
            unit = L'?';
        }
    }
    return FromWide(wide, CP_UTF8);
}

std::string CodePageConverter::FromUtf8(std::string_view utf8, int codePage) {
    std::wstring wide = ToWide(utf8, CP_UTF8);
    for (wchar_t& unit : wide) {
        if (unit == kReplacementCharacter) {
            unit = L'?';
        }
    }
    return FromWide(wide, codePage);
}

int CodePageConverter::AnsiCodePage() {
    return static_cast<int>(GetACP());
}

} // namespace platform::system

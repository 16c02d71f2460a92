/*
 * Converts text between UTF-8 and UTF-16 and manages the ownership of BSTRs. Lengths are passed
 * explicitly, so embedded null characters survive and no terminator is counted.
 */
#include "platform/system/automation/Bstr.h"

#include <new>
#include <utility>
#include <windows.h>

namespace platform::system {

std::wstring WideFromUtf8(std::string_view utf8) {
    // The Win32 conversion rejects a zero length, so empty text returns early; otherwise one call
    // measures and a second one fills.
    if (utf8.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr,
                        nullptr);
    return utf8;
}

Bstr::Bstr(std::string_view utf8) {
    const std::wstring wide = WideFromUtf8(utf8);
    // Empty text still gives an allocated string of length zero, so null here means lack of
    // memory.
    m_text = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (m_text == nullptr)
        throw std::bad_alloc();
}

BSTR* Bstr::Receive() {
    // The callee overwrites the pointer without freeing it, so a string already held goes first.
    SysFreeString(std::exchange(m_text, nullptr));
    return &m_text;
}

BSTR Bstr::Detach() {
    return std::exchange(m_text, nullptr);
}

std::string Bstr::ToUtf8(BSTR text) {
    if (text == nullptr)
        return {};
    return Utf8FromWide(std::wstring_view(text, SysStringLen(text)));
}

} // namespace platform::system

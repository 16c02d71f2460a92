#include "platform/system/automation/Bstr.h"

#include "platform/system/WideText.h"

#include <new>
#include <utility>
#include <windows.h>

namespace platform::system {

Bstr::Bstr(std::string_view utf8) {
    const std::wstring wide = WidenUtf8(utf8);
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
    return NarrowToUtf8(std::wstring_view(text, SysStringLen(text)));
}

} // namespace platform::system

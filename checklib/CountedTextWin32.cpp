#include "checklib/CountedText.h"

#include <limits>
#include <windows.h> // with oleauto.h

namespace checklib {

// On Windows the texts are the system's own automation strings, made from the bytes with their byte length,
// so that a caller may free them with SysFreeString as well as with OVFreeString.
char* CountedText::Allocate(std::string_view text) {
    if (text.size() > std::numeric_limits<UINT>::max() - sizeof(uint32_t) - 2) {
        return nullptr;
    }
    BSTR string = SysAllocStringByteLen(text.data(), static_cast<UINT>(text.size()));
    return reinterpret_cast<char*>(string);
}

void CountedText::Free(char* text) {
    SysFreeString(reinterpret_cast<BSTR>(text));
}

} // namespace checklib

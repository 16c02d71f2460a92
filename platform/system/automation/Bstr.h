#pragma once

#include <ole2.h>
#include <string>
#include <string_view>

namespace platform::system {

// Owns one automation string: UTF-8 inside the program, UTF-16 in the string.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view utf8);
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(m_text); }

    BSTR Get() const { return m_text; }
    // For an out parameter that receives a new string.
    BSTR* Receive();
    BSTR Detach();

    static std::string ToUtf8(BSTR text);

private:
    BSTR m_text = nullptr;
};

} // namespace platform::system

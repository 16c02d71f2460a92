#pragma once

#include <ole2.h>
#include <string>
#include <string_view>

namespace platform::system {

// UTF-8 inside the program, UTF-16 in automation strings.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

// Owns one automation string.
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

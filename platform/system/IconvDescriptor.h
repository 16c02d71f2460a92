#pragma once

#include <iconv.h>
#include <string>
#include <string_view>

namespace platform::system {

// One open iconv conversion. Conversion never fails on content: what the target cannot represent, and what
// is not valid in the source, becomes the replacement text.
class IconvDescriptor {
public:
    // An invalid descriptor when iconv does not know one of the encodings.
    IconvDescriptor(const std::string& toEncoding, const std::string& fromEncoding);
    ~IconvDescriptor();
    IconvDescriptor(IconvDescriptor&& other) noexcept;
    IconvDescriptor& operator=(IconvDescriptor&& other) noexcept;
    IconvDescriptor(const IconvDescriptor&) = delete;
    IconvDescriptor& operator=(const IconvDescriptor&) = delete;

    bool IsValid() const { return m_descriptor != kInvalid; }
    // sourceIsUtf8 tells how far to skip over a character that cannot be converted: one UTF-8 sequence, else
    // one byte.
    std::string Convert(std::string_view input, bool sourceIsUtf8, std::string_view replacement);

private:
    static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);

    void Close();

    iconv_t m_descriptor = kInvalid;
};

} // namespace platform::system

/*
 * Converts text through an iconv handle in chunks of up to 1024 bytes and owns that handle. A move
 * hands the handle on and leaves kInvalid behind, so that Close releases it once. Convert does not
 * test the handle, so IsValid has to be asked beforehand.
 */
#include "platform/system/IconvDescriptor.h"

#include <cerrno>
#include <utility>

namespace platform::system {

namespace {

// Length of the UTF-8 sequence that starts with lead, at least 1 so that a stray byte is skipped alone.
size_t Utf8SequenceLength(unsigned char lead, size_t available) {
    size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    // The cut to available keeps the caller's inLeft from wrapping below zero: lead 0xE2 with 2
    // bytes left gives 2, not 3.
    return length <= available ? length : available;
}

} // namespace

IconvDescriptor::IconvDescriptor(const std::string& toEncoding, const std::string& fromEncoding)
    : m_descriptor(iconv_open(toEncoding.c_str(), fromEncoding.c_str())) {}

IconvDescriptor::~IconvDescriptor() {
    Close();
}

IconvDescriptor::IconvDescriptor(IconvDescriptor&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, kInvalid)) {}

IconvDescriptor& IconvDescriptor::operator=(IconvDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, kInvalid);
    }
    return *this;
}

void IconvDescriptor::Close() {
    if (IsValid()) {
        iconv_close(m_descriptor);
        m_descriptor = kInvalid;
    }
}

std::string IconvDescriptor::Convert(std::string_view input, bool sourceIsUtf8,
                                     std::string_view replacement) {
    // Returns the descriptor to its initial shift state, whatever an earlier conversion left
    // behind.
    iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);
    std::string output;
    char buffer[1024];
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(m_descriptor, &in, &inLeft, &out, &outLeft);
        // Saved at once, as append may allocate and change errno.
        const int failure = errno;
        output.append(buffer, static_cast<size_t>(out - buffer));
        // E2BIG only means that the buffer is full: in and inLeft have moved on, and the next
        // round takes the rest.
        if (result != static_cast<size_t>(-1) || failure == E2BIG) {
            continue;
        }
        // EILSEQ (not valid or not representable) and EINVAL (cut off at the end) both lose one character.
        const size_t skip = sourceIsUtf8 ? Utf8SequenceLength(static_cast<unsigned char>(*in), inLeft) : 1;
        // Appended without conversion, so the replacement has to be in the target encoding
        // already.
        output += replacement;
        in += skip;
        inLeft -= skip;
    }
    // A stateful target encoding may need a closing sequence to return to its initial state.
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    iconv(m_descriptor, nullptr, nullptr, &out, &outLeft);
    output.append(buffer, static_cast<size_t>(out - buffer));
    return output;
}

} // namespace platform::system

/*
 * Builds and releases length-prefixed texts in one malloc block.
 */
#include "checklib/CountedText.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace checklib {

char* CountedText::Allocate(std::string_view text) {
    // Keeps prefix, bytes and terminator together within 32 bits.
    if (text.size() > std::numeric_limits<uint32_t>::max() - sizeof(uint32_t) - 1) {
        return nullptr;
    }
    // "abc" takes 4 + 3 + 1 = 8 bytes, and the caller gets block + 4.
    auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + text.size() + 1));
    if (block == nullptr) {
        return nullptr;
    }
    const auto length = static_cast<uint32_t>(text.size());
    std::memcpy(block, &length, sizeof length);
    char* bytes = block + sizeof length;
    if (!text.empty()) {
        std::memcpy(bytes, text.data(), text.size());
    }
    bytes[text.size()] = '\0';
    return bytes;
}

void CountedText::Free(char* text) {
    if (text != nullptr) {
        // Steps back to the address malloc returned.
        std::free(text - sizeof(uint32_t));
    }
}

} // namespace checklib

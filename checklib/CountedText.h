#pragma once

#include <cstdint>
#include <string_view>

namespace checklib {

// Texts handed across the library's boundary: the 32-bit byte length stands in the 4 bytes just before the
// returned pointer and the bytes are null-terminated, like the platform string they replace. Only Free
// releases them.
class CountedText {
public:
    // Null when memory runs out or the text is too long to count in 32 bits.
    static char* Allocate(std::string_view text);
    static void Free(char* text);
};

} // namespace checklib

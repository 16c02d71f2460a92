// File version reader: any bytes give a version or 0.0.0.0, never a read outside them.
#include "platform/system/FileVersion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact copy, so that the address sanitizer sees any read past the end.
    const std::vector<uint8_t> image(data, data + size);
    const auto version = platform::system::ParseFileVersion(image);
    // The same bytes always read the same.
    if (!(platform::system::ParseFileVersion(image) == version)) {
        std::abort();
    }
    return 0;
}

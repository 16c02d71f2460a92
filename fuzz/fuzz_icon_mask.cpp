// The icon and cursor mask reader on random files. Nothing may crash or read outside the file, and a mask
// that is read must hold exactly width x height flags.
#include "platform/qt/IconMask.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<platform::qt::IconMaskBits> mask =
        platform::qt::IconMask::Read(std::span<const std::uint8_t>(data, size));
    if (mask && mask->transparent.size() != static_cast<std::size_t>(mask->width) * mask->height)
        std::abort();
    return 0;
}

// The icon and cursor readers of our own, the mask and the hot spot, on random files. Nothing may crash or
// read outside the file; a mask that is read must hold exactly width x height flags; a hot spot is found only
// in a cursor file.
#include "platform/common/CursorHotSpot.h"
#include "platform/common/IconMask.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const std::optional<platform::common::IconMaskBits> mask = platform::common::IconMask::Read(file);
    if (mask && mask->transparent.size() != static_cast<std::size_t>(mask->width) * mask->height)
        std::abort();
    if (platform::common::CursorHotSpot::Read(file) && file[2] != 2)
        std::abort();
    return 0;
}

#pragma once

#include <cstdint>
#include <optional>

namespace shapekit {

// The formats pictures come in. The numbers are the public SK_FORMAT_ codes.
enum class PixelFormat : std::int32_t {
    Indexed1 = 1,
    Indexed4 = 2,
    Indexed8 = 3,
    Rgb565 = 4,
    Rgb555 = 5,
    Rgb24 = 6,
    Rgb32 = 7,
};

std::optional<PixelFormat> PixelFormatFromCode(std::int32_t code);
int BitsPerPixel(PixelFormat format);
// 2, 16 or 256 for the indexed formats, 0 for the others.
int PaletteEntries(PixelFormat format);

} // namespace shapekit

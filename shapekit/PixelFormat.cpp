/*
 * Checks numeric format codes and gives the bit depth and palette length of each format.
 */
#include "shapekit/PixelFormat.h"

namespace shapekit {

std::optional<PixelFormat> PixelFormatFromCode(std::int32_t code) {
    // One range test is enough because the codes run from 1 to 7 without a gap: 0 and 8 are
    // refused. A new format has to extend that run, with the upper bound moved to it.
    if (code < static_cast<std::int32_t>(PixelFormat::Indexed1) ||
        code > static_cast<std::int32_t>(PixelFormat::Rgb32)) {
        return std::nullopt;
    }
    return static_cast<PixelFormat>(code);
}

int BitsPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::Indexed1:
        return 1;
    case PixelFormat::Indexed4:
        return 4;
    case PixelFormat::Indexed8:
        return 8;
    case PixelFormat::Rgb565:
    case PixelFormat::Rgb555:
        return 16;
    case PixelFormat::Rgb24:
        return 24;
    case PixelFormat::Rgb32:
        return 32;
    }
    return 0;
}

int PaletteEntries(PixelFormat format) {
    switch (format) {
    case PixelFormat::Indexed1:
        return 2;
    case PixelFormat::Indexed4:
        return 16;
    case PixelFormat::Indexed8:
        return 256;
    default:
        return 0;
    }
}

} // namespace shapekit

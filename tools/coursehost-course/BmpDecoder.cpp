/*
 * Turns BMP bytes held in memory into a Picture of opaque 32-bit pixels, top row first. Decode
 * holds the header fields, the palette and the pixel area against the buffer's size before its
 * pixel loop starts, so the loop indexes the bytes without further tests. Any new read in the loop
 * needs a matching test ahead of it.
 */
#include "tools/coursehost-course/BmpDecoder.h"

#include <cstdlib>

namespace coursetool {

namespace {

constexpr size_t kFileHeader = 14;
constexpr long long kMostSide = 16384;

// Goes from the last byte down, so bytes 0x36 0x04 give 0x04 and then 0x0436. There is no bounds
// test here: the caller must know that at + length lies within the span.
std::uint32_t Little(std::span<const std::uint8_t> bytes, size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    return value;
}

} // namespace

bool BmpDecoder::Recognises(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

std::optional<Picture> BmpDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& problem) {
    // Set before the first test so that the plain early returns report it; success clears it at
    // the end.
    problem = "the BMP file is broken";
    // 54 bytes cover the fixed fields read below, the last of which ends at byte 50.
    if (bytes.size() < kFileHeader + 40)
        return std::nullopt;
    const std::uint32_t pixelsAt = Little(bytes, 10, 4);
    const std::uint32_t infoSize = Little(bytes, 14, 4);
    if (infoSize < 40 || kFileHeader + infoSize > bytes.size())
        return std::nullopt;
    const auto width = static_cast<long long>(static_cast<std::int32_t>(Little(bytes, 18, 4)));
    // Widened to 64 bits before llabs, since the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    const auto rawHeight = static_cast<long long>(static_cast<std::int32_t>(Little(bytes, 22, 4)));
    const int bits = static_cast<int>(Little(bytes, 28, 2));
    const std::uint32_t compression = Little(bytes, 30, 4);
    const long long height = std::llabs(rawHeight);
    if (compression != 0 && !(compression == 3 && bits == 32)) {
        problem = "the BMP picture is compressed: save it uncompressed, or as PNG";
        return std::nullopt;
    }
    if (width <= 0 || height == 0 || width > kMostSide || height > kMostSide ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return std::nullopt;
    const size_t paletteAt = kFileHeader + infoSize;
    std::uint32_t colours = Little(bytes, 46, 4);
    // A count of zero or one too large stands for the full palette: 16 colours at 4 bits, 256 at
    // 8.
    if (bits <= 8 && (colours == 0 || colours > (1u << bits)))
        colours = 1u << bits;
    if (bits <= 8 && paletteAt + colours * 4 > bytes.size())
        return std::nullopt;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is
    // 4 units, so 16 bytes.
    const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    // The subtraction comes after the first test, so it cannot wrap below zero.
    if (pixelsAt > bytes.size() || stride * static_cast<size_t>(height) > bytes.size() - pixelsAt)
        return std::nullopt;
    Picture picture{static_cast<int>(width), static_cast<int>(height), {}};
    picture.Pixels.resize(static_cast<size_t>(width * height));
    for (long long y = 0; y < height; ++y) {
        // With a positive height of 3, y = 0 reads stored row 2, the top of the picture.
        const size_t row = pixelsAt + stride * static_cast<size_t>(rawHeight > 0 ? height - 1 - y : y);
        for (long long x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            if (bits <= 8) {
                const size_t bit = static_cast<size_t>(x) * bits;
                // The leftmost pixel sits in the high bits: at 4 bits, x = 1 gives bit 4, a shift
                // of 0 and so the low half of the byte.
                const unsigned index = (bytes[row + bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index past a short palette becomes opaque black instead of reading beyond the
                // palette.
                pixel = index < colours ? 0xFF000000 | Little(bytes, paletteAt + index * 4, 3) : 0xFF000000;
            } else if (bits == 16) {
                const std::uint32_t value = Little(bytes, row + static_cast<size_t>(x) * 2, 2);
                // Repeating the top bits at the bottom spans the full range: 31 becomes 248 | 7 =
                // 255, and 0 stays 0.
                const auto expand = [](std::uint32_t five) { return (five << 3) | (five >> 2); };
                pixel = 0xFF000000 | (expand((value >> 10) & 31) << 16) | (expand((value >> 5) & 31) << 8) |
                        expand(value & 31);
            } else {
                pixel = 0xFF000000 | Little(bytes, row + static_cast<size_t>(x) * (bits / 8), 3);
            }
            picture.Pixels[static_cast<size_t>(y * width + x)] = pixel;
        }
    }
    problem.clear();
    return picture;
}

} // namespace coursetool

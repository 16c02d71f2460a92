/*
 * Converts between colours, stored pixel values and packed row bytes using simple arithmetic and
 * exhaustive search, so that results can be compared with the library's. A colour passes through
 * Nearest to become a raw value, Store packs that value into a row, Load unpacks it and Decode
 * turns it back into a colour. The functions keep no state; format, stride and palette come from
 * the caller and must be the same for storing and loading.
 */
#include "ReferencePixels.h"

#include "shapekit/shapekit.h"

#include <cstdlib>

namespace reference {

namespace {

// Repeats the top bits in the low ones so that the ends map exactly: 0 gives 0 and 31 gives 248 +
// 7 = 255.
int Widen5(int level) {
    return level * 8 + level / 4;
}
int Widen6(int level) {
    return level * 4 + level / 16;
}

// Squared distance is enough because results are only compared with each other, and it stays in
// whole numbers.
int Distance(Rgb a, Rgb b) {
    return (a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
           (a.blue - b.blue) * (a.blue - b.blue);
}

// The channel level whose widened value lies closest to value, the lower one on a tie.
template <typename Widen> int NearestLevel(int value, int levels, Widen widen) {
    int best = 0;
    for (int level = 1; level < levels; ++level) {
        if (std::abs(widen(level) - value) < std::abs(widen(best) - value)) {
            best = level;
        }
    }
    return best;
}

} // namespace

// Red sits in the lowest byte here, whereas raw 24-bit and 32-bit pixels keep blue there; 0x0000FF
// is pure red as a colour but pure blue as a pixel.
Rgb FromColour(std::uint32_t colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
            static_cast<int>(colour >> 16 & 0xFF)};
}

// Channels must be 0 to 255, since nothing is masked and a larger value would spill into the next
// channel.
std::uint32_t ToColour(Rgb rgb) {
    return static_cast<std::uint32_t>(rgb.red | rgb.green << 8 | rgb.blue << 16);
}

int BitsPerPixel(int format) {
    switch (format) {
    case SK_FORMAT_INDEXED1:
        return 1;
    case SK_FORMAT_INDEXED4:
        return 4;
    case SK_FORMAT_INDEXED8:
        return 8;
    case SK_FORMAT_RGB565:
    case SK_FORMAT_RGB555:
        return 16;
    case SK_FORMAT_RGB24:
        return 24;
    default:
        return 32;
    }
}

// Relies on the indexed formats having the lowest format numbers.
bool Indexed(int format) {
    return format <= SK_FORMAT_INDEXED8;
}

Rgb Decode(int format, std::uint32_t raw, const std::vector<std::uint32_t>& palette) {
    switch (format) {
    case SK_FORMAT_INDEXED1:
    case SK_FORMAT_INDEXED4:
    case SK_FORMAT_INDEXED8:
        // An index past the end of a short palette reads as black.
        return raw < palette.size() ? FromColour(palette[raw]) : Rgb{0, 0, 0};
    case SK_FORMAT_RGB565:
        return {Widen5(static_cast<int>(raw >> 11 & 31)), Widen6(static_cast<int>(raw >> 5 & 63)),
                Widen5(static_cast<int>(raw & 31))};
    case SK_FORMAT_RGB555:
        return {Widen5(static_cast<int>(raw >> 10 & 31)), Widen5(static_cast<int>(raw >> 5 & 31)),
                Widen5(static_cast<int>(raw & 31))};
    default:
        return {static_cast<int>(raw >> 16 & 0xFF), static_cast<int>(raw >> 8 & 0xFF),
                static_cast<int>(raw & 0xFF)};
    }
}

std::uint32_t Nearest(int format, Rgb rgb, const std::vector<std::uint32_t>& palette) {
    switch (format) {
    case SK_FORMAT_RGB565:
        // Channels can be settled one by one because each adds its own square to the distance. Red
        // 100 gives level 12, which widens to 99, rather than 13, which widens to 107.
        return static_cast<std::uint32_t>(NearestLevel(rgb.red, 32, Widen5) << 11 |
                                          NearestLevel(rgb.green, 64, Widen6) << 5 |
                                          NearestLevel(rgb.blue, 32, Widen5));
    case SK_FORMAT_RGB555:
        return static_cast<std::uint32_t>(NearestLevel(rgb.red, 32, Widen5) << 10 |
                                          NearestLevel(rgb.green, 32, Widen5) << 5 |
                                          NearestLevel(rgb.blue, 32, Widen5));
    case SK_FORMAT_RGB24:
    case SK_FORMAT_RGB32:
        return static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue);
    default: {
        std::uint32_t best = 0;
        // Tries every index the format can hold, including those past the palette's end, which
        // count as black. The strict comparison keeps the lowest index on a tie.
        for (std::uint32_t raw = 1; raw < (1u << BitsPerPixel(format)); ++raw) {
            if (Distance(Decode(format, raw, palette), rgb) < Distance(Decode(format, best, palette), rgb)) {
                best = raw;
            }
        }
        return best;
    }
    }
}

void Store(int format, std::vector<std::uint8_t>& bytes, int stride, int x, int y, std::uint32_t raw) {
    std::uint8_t* row = bytes.data() + static_cast<std::size_t>(y) * stride;
    switch (format) {
    case SK_FORMAT_INDEXED1:
        // The leftmost pixel is the highest bit: x = 10 clears bit 0x20 of byte 1 and then shifts
        // the new bit left by 5. The byte's other pixels are kept.
        row[x / 8] = static_cast<std::uint8_t>((row[x / 8] & ~(0x80 >> x % 8)) | (raw & 1) << (7 - x % 8));
        return;
    case SK_FORMAT_INDEXED4:
        // Even x takes the high half of the byte, odd x the low half.
        row[x / 2] = static_cast<std::uint8_t>(x % 2 ? (row[x / 2] & 0xF0) | (raw & 0xF)
                                                     : (row[x / 2] & 0x0F) | (raw & 0xF) << 4);
        return;
    default:
        // Lowest byte first, whatever the host's byte order: a 24-bit 0x112233 is stored as 33,
        // 22, 11.
        for (int i = 0; i < BitsPerPixel(format) / 8; ++i) {
            row[x * BitsPerPixel(format) / 8 + i] = static_cast<std::uint8_t>(raw >> (8 * i));
        }
    }
}

std::uint32_t Load(int format, const std::vector<std::uint8_t>& bytes, int stride, int x, int y) {
    const std::uint8_t* row = bytes.data() + static_cast<std::size_t>(y) * stride;
    switch (format) {
    case SK_FORMAT_INDEXED1:
        return row[x / 8] >> (7 - x % 8) & 1;
    case SK_FORMAT_INDEXED4:
        return x % 2 ? row[x / 2] & 0xF : row[x / 2] >> 4;
    default: {
        std::uint32_t raw = 0;
        for (int i = 0; i < BitsPerPixel(format) / 8; ++i) {
            // Widened to unsigned before shifting, because a byte would otherwise become a signed
            // int and a shift by 24 could reach its sign bit.
            raw |= std::uint32_t{row[x * BitsPerPixel(format) / 8 + i]} << (8 * i);
        }
        return raw;
    }
    }
}

} // namespace reference

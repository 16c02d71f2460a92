/*
 * Translates between the bytes of a bitmap row, raw values and colours for seven pixel formats.
 * Read and Write move raw values out of and into a row, Decode and Encode turn them into colours
 * and back, and DecodeRow joins reading and decoding for a run of pixels. The codec holds a
 * pointer to its palette, which must outlive it and is used by the indexed formats alone. Nothing
 * here checks x against the row's length, so callers must stay within it.
 */
#include "shapekit/PixelCodec.h"

#include <array>

namespace shapekit {

namespace {

template <int Bits> constexpr std::uint8_t Widen(std::uint32_t level) {
    // For 5 bits this is level << 3 | level >> 2, so 16 becomes 128 + 4 = 132 and 31 becomes 255.
    // Bits below 4 would make the second shift negative.
    return static_cast<std::uint8_t>(level << (8 - Bits) | level >> (2 * Bits - 8));
}

// For each 8-bit value, the level whose widened value lies closest (the lower level on a tie).
template <int Bits> constexpr std::array<std::uint8_t, 256> NearestLevels() {
    std::array<std::uint8_t, 256> levels{};
    for (int value = 0; value < 256; ++value) {
        int best = 0;
        for (int level = 1; level < (1 << Bits); ++level) {
            const int distance = Widen<Bits>(level) - value;
            const int bestDistance = Widen<Bits>(best) - value;
            // Squares drop the sign, and the strict test keeps the lower level: with 5 bits, 4
            // lies equally far from 0 (level 0) and 8 (level 1) and gets level 0.
            if (distance * distance < bestDistance * bestDistance) {
                best = level;
            }
        }
        levels[value] = static_cast<std::uint8_t>(best);
    }
    return levels;
}

// Built at compile time, so encoding a channel costs one lookup.
constexpr auto kNearest5 = NearestLevels<5>();
constexpr auto kNearest6 = NearestLevels<6>();

std::uint32_t Word16(const std::byte* row, int x) {
    return std::to_integer<std::uint32_t>(row[2 * x]) | std::to_integer<std::uint32_t>(row[2 * x + 1]) << 8;
}

std::uint32_t Bytes24(const std::byte* row, int x) {
    const std::byte* pixel = row + 3 * x;
    return std::to_integer<std::uint32_t>(pixel[0]) | std::to_integer<std::uint32_t>(pixel[1]) << 8 |
           std::to_integer<std::uint32_t>(pixel[2]) << 16;
}

std::uint32_t Bytes32(const std::byte* row, int x) {
    const std::byte* pixel = row + 4 * x;
    return std::to_integer<std::uint32_t>(pixel[0]) | std::to_integer<std::uint32_t>(pixel[1]) << 8 |
           std::to_integer<std::uint32_t>(pixel[2]) << 16 | std::to_integer<std::uint32_t>(pixel[3]) << 24;
}

void WriteBytes(std::byte* pixel, std::uint32_t raw, int count) {
    for (int i = 0; i < count; ++i) {
        // The low byte goes first whatever the machine's byte order, and bits above count bytes
        // are dropped.
        pixel[i] = static_cast<std::byte>(raw >> (8 * i));
    }
}

std::uint32_t Pixel565(std::uint32_t raw) {
    return Colour(Widen<5>(raw >> 11 & 0x1F), Widen<6>(raw >> 5 & 0x3F), Widen<5>(raw & 0x1F)).Pixel32();
}

std::uint32_t Pixel555(std::uint32_t raw) {
    // Bit 15 is masked away, so 0x7C00 and 0xFC00 both decode to full red.
    return Colour(Widen<5>(raw >> 10 & 0x1F), Widen<5>(raw >> 5 & 0x1F), Widen<5>(raw & 0x1F)).Pixel32();
}

} // namespace

std::uint32_t PixelCodec::Read(const std::byte* row, int x) const {
    switch (format_) {
    case PixelFormat::Indexed1:
        // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 and shifts it right by
        // 5.
        return std::to_integer<std::uint32_t>(row[x >> 3]) >> (7 - (x & 7)) & 0x1;
    case PixelFormat::Indexed4:
        return std::to_integer<std::uint32_t>(row[x >> 1]) >> ((x & 1) ? 0 : 4) & 0xF;
    case PixelFormat::Indexed8:
        return std::to_integer<std::uint32_t>(row[x]);
    case PixelFormat::Rgb565:
    case PixelFormat::Rgb555:
        return Word16(row, x);
    case PixelFormat::Rgb24:
        return Bytes24(row, x);
    case PixelFormat::Rgb32:
        return Bytes32(row, x);
    }
    return 0;
}

void PixelCodec::Write(std::byte* row, int x, std::uint32_t raw) const {
    switch (format_) {
    case PixelFormat::Indexed1: {
        const auto bit = static_cast<std::byte>(0x80 >> (x & 7));
        row[x >> 3] = (raw & 1) ? (row[x >> 3] | bit) : (row[x >> 3] & ~bit);
        return;
    }
    case PixelFormat::Indexed4: {
        const int shift = (x & 1) ? 0 : 4;
        // Clears just this pixel's half of the byte: for x = 4 the mask is 0x0F, which keeps pixel
        // 5.
        const auto kept = row[x >> 1] & static_cast<std::byte>(~(0xF << shift));
        row[x >> 1] = kept | static_cast<std::byte>((raw & 0xF) << shift);
        return;
    }
    case PixelFormat::Indexed8:
        row[x] = static_cast<std::byte>(raw);
        return;
    case PixelFormat::Rgb565:
    case PixelFormat::Rgb555:
        WriteBytes(row + 2 * x, raw, 2);
        return;
    case PixelFormat::Rgb24:
        WriteBytes(row + 3 * x, raw, 3);
        return;
    case PixelFormat::Rgb32:
        WriteBytes(row + 4 * x, raw, 4);
        return;
    }
}

Colour PixelCodec::Decode(std::uint32_t raw) const {
    switch (format_) {
    case PixelFormat::Indexed1:
    case PixelFormat::Indexed4:
    case PixelFormat::Indexed8:
        return palette_->At(raw);
    case PixelFormat::Rgb565:
        return Colour::FromPixel32(Pixel565(raw));
    case PixelFormat::Rgb555:
        return Colour::FromPixel32(Pixel555(raw));
    case PixelFormat::Rgb24:
    case PixelFormat::Rgb32:
        return Colour::FromPixel32(raw);
    }
    return {};
}

std::uint32_t PixelCodec::Encode(Colour colour) const {
    switch (format_) {
    case PixelFormat::Indexed1:
    case PixelFormat::Indexed4:
    case PixelFormat::Indexed8:
        // Costs a pass over the palette on every call, so a caller writing one colour many times
        // does better to encode it once.
        return palette_->NearestIndex(colour);
    case PixelFormat::Rgb565:
        return std::uint32_t{kNearest5[colour.Red()]} << 11 | std::uint32_t{kNearest6[colour.Green()]} << 5 |
               kNearest5[colour.Blue()];
    case PixelFormat::Rgb555:
        return std::uint32_t{kNearest5[colour.Red()]} << 10 | std::uint32_t{kNearest5[colour.Green()]} << 5 |
               kNearest5[colour.Blue()];
    case PixelFormat::Rgb24:
    case PixelFormat::Rgb32:
        return colour.Pixel32();
    }
    return 0;
}

template <typename ReadPixel>
void PixelCodec::DecodeEach(int x, int count, std::uint32_t* pixels, ReadPixel read) {
    for (int i = 0; i < count; ++i) {
        // read gets the column in the row, while the output starts at index 0.
        pixels[i] = read(x + i);
    }
}

void PixelCodec::DecodeRow(const std::byte* row, int x, int count, std::uint32_t* pixels) const {
    switch (format_) {
    case PixelFormat::Indexed1:
    case PixelFormat::Indexed4:
    case PixelFormat::Indexed8:
        // Read switches on the format again for each pixel; the cases below go straight to their
        // byte readers.
        DecodeEach(x, count, pixels, [this, row](int at) { return palette_->At(Read(row, at)).Pixel32(); });
        return;
    case PixelFormat::Rgb565:
        DecodeEach(x, count, pixels, [row](int at) { return Pixel565(Word16(row, at)); });
        return;
    case PixelFormat::Rgb555:
        DecodeEach(x, count, pixels, [row](int at) { return Pixel555(Word16(row, at)); });
        return;
    case PixelFormat::Rgb24:
        DecodeEach(x, count, pixels, [row](int at) { return Bytes24(row, at); });
        return;
    case PixelFormat::Rgb32:
        // The fourth stored byte may hold anything, and the output promises 0 there.
        DecodeEach(x, count, pixels, [row](int at) { return Bytes32(row, at) & 0x00FFFFFF; });
        return;
    }
}

} // namespace shapekit

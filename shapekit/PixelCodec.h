#pragma once

#include "shapekit/Colour.h"
#include "shapekit/Palette.h"
#include "shapekit/PixelFormat.h"

#include <cstddef>
#include <cstdint>

namespace shapekit {

// Reads and writes single pixels of one format. A raw value is what the format stores (a palette index or a
// packed colour); encoding a colour gives the nearest one the format can hold, which is how writing a pixel
// quantises it. 5- and 6-bit channels widen to 8 bits by repeating their top bits.
class PixelCodec {
public:
    PixelCodec(PixelFormat format, const Palette& palette) : format_(format), palette_(&palette) {}

    std::uint32_t Read(const std::byte* row, int x) const;
    void Write(std::byte* row, int x, std::uint32_t raw) const;

    Colour Decode(std::uint32_t raw) const;
    std::uint32_t Encode(Colour colour) const;

    // count pixels from x on, as 32-bit image pixels (blue in the low byte, high byte 0).
    void DecodeRow(const std::byte* row, int x, int count, std::uint32_t* pixels) const;

private:
    template <typename ReadPixel>
    static void DecodeEach(int x, int count, std::uint32_t* pixels, ReadPixel read);

    PixelFormat format_;
    const Palette* palette_;
};

} // namespace shapekit

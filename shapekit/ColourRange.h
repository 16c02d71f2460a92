#pragma once

#include "shapekit/Colour.h"

#include <cstdint>

namespace shapekit {

// The colours counted as transparent: each of red, green and blue from the low colour's component up to that
// plus the tolerance's component, capped at 255, both ends included.
class ColourRange {
public:
    ColourRange(Colour low, Colour tolerance);

    // For a 32-bit image pixel (blue in the low byte); its high byte does not matter.
    bool Contains(std::uint32_t pixel) const;
    // Bit i set where pixels[i] lies outside the range, for up to 64 pixels.
    std::uint64_t OpaqueBits(const std::uint32_t* pixels, int count) const;
    // The same for any number of pixels, bit i % 64 of words[i / 64]; the words the pixels need are written
    // whole.
    void OpaqueBits(const std::uint32_t* pixels, int count, std::uint64_t* words) const;

private:
    // The bits of what it can do in whole vectors of 16 pixels from pixel done on, which is a multiple of 16;
    // done then tells how far that went.
    void OpaqueBitsSse2(const std::uint32_t* pixels, int count, int& done, std::uint64_t* words) const;

    // The ends as 32-bit pixels, the unused high byte spanning everything.
    std::uint32_t lowPixel_;
    std::uint32_t highPixel_;
    bool avx2_ = false;
};

} // namespace shapekit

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

private:
    // The bits of what it can do in whole vectors of 16 pixels; done tells how many pixels that was.
    std::uint64_t OpaqueBitsSse2(const std::uint32_t* pixels, int count, int& done) const;

    // The ends as 32-bit pixels, the unused high byte spanning everything.
    std::uint32_t lowPixel_;
    std::uint32_t highPixel_;
};

} // namespace shapekit

#pragma once

#include "shapekit/Colour.h"

#include <cstdint>

namespace shapekit {

// The colours counted as transparent: each of red, green and blue from the low colour's component up to that
// plus the tolerance's component, capped at 255, both ends included.
class ColourRange {
public:
    ColourRange(Colour low, Colour tolerance);

    Colour Low() const { return low_; }
    Colour High() const { return high_; }
    // For a 32-bit image pixel (blue in the low byte); its high byte does not matter.
    bool Contains(std::uint32_t pixel) const;
    // opaque[i] = 1 where pixels[i] lies outside the range, 0 where inside.
    void MarkOpaque(const std::uint32_t* pixels, int count, std::uint8_t* opaque) const;

private:
    // Marks what it can in whole vectors and returns how many pixels that was.
    int MarkOpaqueSse2(const std::uint32_t* pixels, int count, std::uint8_t* opaque) const;

    Colour low_;
    Colour high_;
    // The ends as 32-bit pixels, the unused high byte spanning everything.
    std::uint32_t lowPixel_;
    std::uint32_t highPixel_;
};

} // namespace shapekit

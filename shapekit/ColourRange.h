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
    Colour low_;
    Colour high_;
    // Per component: pixel - low, taken unsigned, is at most high - low exactly when the pixel is inside.
    std::uint32_t redLow_, greenLow_, blueLow_;
    std::uint32_t redSpan_, greenSpan_, blueSpan_;
};

} // namespace shapekit

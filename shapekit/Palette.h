#pragma once

#include "shapekit/Colour.h"

#include <array>
#include <cstdint>

namespace shapekit {

// The colour table of an indexed bitmap. Always as long as the format needs; entries nobody gave are black.
class Palette {
public:
    Palette() = default;
    // The first count of values (colour values) followed by black up to size entries.
    Palette(const std::uint32_t* values, int count, int size);

    Colour At(std::uint32_t index) const { return entries_[index & 0xFF]; }
    // The entry closest to the colour (squared distance over red, green and blue); the lowest index on a tie.
    std::uint32_t NearestIndex(Colour colour) const;

    bool operator==(const Palette&) const = default;

private:
    std::array<Colour, 256> entries_{};
    int size_ = 0;
};

} // namespace shapekit

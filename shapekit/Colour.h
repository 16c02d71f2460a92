#pragma once

#include <cstdint>

namespace shapekit {

// A colour value: red in the low byte, green in the second, blue in the third. The high byte is not part of
// the colour. Pixels of 32-bit images hold the same components the other way round (blue in the low byte).
class Colour {
public:
    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : red_(red), green_(green), blue_(blue) {}

    static constexpr Colour FromValue(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16)};
    }
    static constexpr Colour FromPixel32(std::uint32_t pixel) {
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }

    constexpr std::uint32_t Pixel32() const { return blue_ | green_ << 8 | std::uint32_t{red_} << 16; }

    constexpr std::uint8_t Red() const { return red_; }
    constexpr std::uint8_t Green() const { return green_; }
    constexpr std::uint8_t Blue() const { return blue_; }

    constexpr bool operator==(const Colour&) const = default;

private:
    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
};

// 16 added to each of red, green and blue: how far above the transparent colour a pixel still counts as it.
inline constexpr Colour kTransparentTolerance{0x10, 0x10, 0x10};

} // namespace shapekit

#pragma once

#include <cstdint>
#include <vector>

// A second, deliberately plain reading of the pixel formats documented in shapekit.h, used as the oracle.
namespace reference {

struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

Rgb FromColour(std::uint32_t colour);
std::uint32_t ToColour(Rgb rgb);
int BitsPerPixel(int format);
bool Indexed(int format);

Rgb Decode(int format, std::uint32_t raw, const std::vector<std::uint32_t>& palette);
// The stored value whose colour lies closest to rgb: every palette entry tried, or each channel's levels.
std::uint32_t Nearest(int format, Rgb rgb, const std::vector<std::uint32_t>& palette);

void Store(int format, std::vector<std::uint8_t>& bytes, int stride, int x, int y, std::uint32_t raw);
std::uint32_t Load(int format, const std::vector<std::uint8_t>& bytes, int stride, int x, int y);

} // namespace reference

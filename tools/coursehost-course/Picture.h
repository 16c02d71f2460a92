#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace coursetool {

// A teacher's picture, decoded: width x height pixels, rows top to bottom, each 0xAARRGGBB.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    // PNG (not interlaced), BMP (uncompressed, 1 to 32 bits a pixel) or PCX, told apart by their first bytes.
    // Nothing when the bytes are none of them or are broken; problem then says what.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, std::string& problem);
    static std::optional<Picture> Read(const std::filesystem::path& file, std::string& problem);

    // Scaled to fit a width x height frame, its proportions kept, centred on white; a transparent part shows
    // the white.
    Picture FittedInto(int width, int height) const;
    // An uncompressed 24-bit BMP, the picture every reader of the host and its components takes.
    std::vector<std::uint8_t> Bmp() const;
};

} // namespace coursetool

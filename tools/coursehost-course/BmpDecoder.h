#pragma once

#include "tools/coursehost-course/Picture.h"

namespace coursetool {

// Uncompressed BMP pictures: 1, 4 or 8 bits a pixel through their palette, 16 (5-5-5), 24 or 32 bits of
// direct colour; rows bottom-up or, with a negative height, top-down.
class BmpDecoder {
public:
    static bool Recognises(std::span<const std::uint8_t> bytes);
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, std::string& problem);
};

} // namespace coursetool

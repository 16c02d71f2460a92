#pragma once

#include "tools/coursehost-course/Picture.h"

namespace coursetool {

// PNG pictures of every colour type and depth, not interlaced; transparency is kept in the alpha byte.
class PngDecoder {
public:
    static bool Recognises(std::span<const std::uint8_t> bytes);
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, std::string& problem);
};

} // namespace coursetool

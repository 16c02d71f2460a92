#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// Picture files written byte by byte, so that both backends' tests read the same files without a toolkit.
class PictureFiles {
public:
    // An uncompressed 24-bit BMP of one colour.
    static std::filesystem::path Bmp(const std::filesystem::path& file, int width, int height,
                                     platform::Colour colour);
    // A 32 x 32 cursor file of one colour, its hot spot in the directory.
    static std::filesystem::path Cursor(const std::filesystem::path& file, platform::Point hotSpot);
    static std::filesystem::path Bytes(const std::filesystem::path& file,
                                       const std::vector<std::uint8_t>& bytes);
};

#pragma once

#include "demo/generator/Canvas.h"

#include <filesystem>

namespace demo {

// Writes a canvas as an uncompressed 24-bit BMP (BITMAPINFOHEADER, rows bottom-up, each padded to four
// bytes). Throws std::runtime_error when the file cannot be written.
class BmpFile {
public:
    static void Write(const Canvas& canvas, const std::filesystem::path& file);
};

} // namespace demo

#pragma once

#include "demo/generator/Canvas.h"

#include <filesystem>

namespace demo {

// Writes a canvas as an 8-bit RGB PNG. The image data is a zlib stream of stored (uncompressed) deflate
// blocks, which every reader takes and which needs no compressor; icons are small. Throws std::runtime_error
// when the file cannot be written.
class PngFile {
public:
    static void Write(const Canvas& canvas, const std::filesystem::path& file);
};

} // namespace demo

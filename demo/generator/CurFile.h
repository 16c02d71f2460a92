#pragma once

#include "demo/generator/Canvas.h"

#include <filesystem>

namespace demo {

// Writes a canvas as a cursor file: one 24-bit image with its AND mask, in which every pixel of the
// transparent colour is masked out, and the hot spot, the pixel that points. Canvases of at most 255 x 255
// pixels. Throws std::runtime_error when the file cannot be written.
class CurFile {
public:
    static void Write(const Canvas& canvas, Colour transparent, int hotSpotX, int hotSpotY,
                      const std::filesystem::path& file);
};

} // namespace demo

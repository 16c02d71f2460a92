#include "shapekit/Image32.h"

#include <utility>

namespace shapekit {

std::optional<Image32> Image32::Create(Allocator& allocator, int width, int height) {
    auto bitmap = Bitmap::Create(allocator, PixelFormat::Rgb32, width, height, Palette(), RowOrder::BottomUp);
    if (!bitmap) {
        return std::nullopt;
    }
    return Image32(std::move(*bitmap));
}

// Rows of a 32-bit bitmap start on a 4-byte boundary of a heap block, so they are arrays of 32-bit pixels.
const std::uint32_t* Image32::RowPixels(int y) const {
    return reinterpret_cast<const std::uint32_t*>(bitmap_.Row(y));
}

} // namespace shapekit

/*
 * Forwards pixel access and block copies to the selected bitmap, held as a plain pointer. Nothing
 * here frees it, so the caller must keep it alive while selected.
 */
#include "shapekit/MemorySurface.h"

#include "shapekit/BlockCopy.h"

#include <utility>

namespace shapekit {

Bitmap* MemorySurface::Select(Bitmap* bitmap) {
    return std::exchange(bitmap_, bitmap);
}

bool MemorySurface::SetPixel(int x, int y, Colour colour) {
    if (!bitmap_ || !bitmap_->Contains(x, y)) {
        return false;
    }
    bitmap_->SetPixel(x, y, colour);
    return true;
}

std::optional<Colour> MemorySurface::PixelAt(int x, int y) const {
    if (!bitmap_ || !bitmap_->Contains(x, y)) {
        return std::nullopt;
    }
    return bitmap_->PixelAt(x, y);
}

bool MemorySurface::CopyFrom(int x, int y, int width, int height, const MemorySurface& source, int sourceX,
                             int sourceY) {
    if (!bitmap_ || !source.bitmap_) {
        return false;
    }
    // True says only that both bitmaps exist: a block clipped to nothing still counts as success.
    CopyBlock(*bitmap_, x, y, width, height, *source.bitmap_, sourceX, sourceY);
    return true;
}

} // namespace shapekit

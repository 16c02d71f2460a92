#include "shapekit/PictureToRegion.h"

#include "shapekit/Handles.h"
#include "shapekit/Himetric.h"
#include "shapekit/RegionFromFrame.h"

#include <algorithm>
#include <limits>

namespace shapekit {

namespace {

SkPicture* UsablePicture(SkPicture** reference) {
    SkPicture* picture = reference ? *reference : nullptr;
    if (!picture || !picture->table) {
        return nullptr;
    }
    const SkPictureTable& table = *picture->table;
    if (!table.Handle || !table.Width || !table.Height || !table.Type) {
        return nullptr;
    }
    return picture;
}

// A size in pixels that a bitmap can have, or 0.
int PixelSize(std::int32_t himetric, std::int32_t pixelsPerInch) {
    const std::int64_t pixels = Himetric::ToPixels(himetric, pixelsPerInch);
    return pixels > 0 && pixels <= std::numeric_limits<int>::max() ? static_cast<int>(pixels) : 0;
}

// Frame k of n starts at (height / n) * (k - 1); a frame number beyond the frame count reads only the rows
// that are still inside the picture, and none below it.
BitmapFrame FrameOf(Bitmap& bitmap, int width, int height, std::int32_t frameCount,
                    std::int32_t frameNumber) {
    const int frameHeight = frameCount > 0 ? height / frameCount : height;
    const std::int64_t top =
        frameCount > 0 && frameNumber > 0 ? std::int64_t{frameHeight} * (frameNumber - 1) : 0;
    const auto rows = static_cast<int>(std::clamp<std::int64_t>(height - top, 0, frameHeight));
    return {&bitmap, width, frameHeight, rows > 0 ? static_cast<int>(top) : 0, rows};
}

} // namespace

std::optional<Region> PictureToRegion(SkPicture** reference, Colour transparent, std::int32_t frameCount,
                                      std::int32_t frameNumber, ScreenDpi dpi, Allocator& allocator) {
    SkPicture* picture = UsablePicture(reference);
    if (!picture || picture->table->Type(picture) != SK_PICTURE_BITMAP) {
        return std::nullopt;
    }
    SkBitmap* handle = picture->table->Handle(picture);
    if (!handle) {
        return std::nullopt;
    }
    const int width = PixelSize(picture->table->Width(picture), dpi.X());
    const int height = PixelSize(picture->table->Height(picture), dpi.Y());
    const BitmapFrame frame = FrameOf(handle->bitmap, width, height, frameCount, frameNumber);
    return RegionFromFrame(frame, transparent, kTransparentTolerance, allocator);
}

} // namespace shapekit

#include "shapekit/PictureToRegion.h"

#include "shapekit/Handles.h"
#include "shapekit/Himetric.h"
#include "shapekit/MemorySurface.h"
#include "shapekit/RegionFromBitmap.h"
#include "shapekit/SurfaceSelection.h"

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

// The frame as a bitmap of its own, in the picture bitmap's format. Only rows above the picture's height are
// read, so a frame beyond the frame count never reads past the picture.
std::optional<Bitmap> CopyFrame(Bitmap& picture, int width, int height, int frameHeight,
                                std::int32_t frameCount, std::int32_t frameNumber, Colour transparent,
                                Allocator& allocator) {
    MemorySurface frameSurface;
    MemorySurface pictureSurface;
    SurfaceSelection pictureSelected(pictureSurface, picture);
    auto frame = Bitmap::CreateCompatible(allocator, picture, width, frameHeight);
    if (!frame) {
        return std::nullopt;
    }
    const std::int64_t top =
        frameCount > 0 && frameNumber > 0 ? std::int64_t{frameHeight} * (frameNumber - 1) : 0;
    const auto rows = static_cast<int>(std::clamp<std::int64_t>(height - top, 0, frameHeight));
    const bool covered = rows == frameHeight && width <= picture.Width() && top + rows <= picture.Height();
    if (!covered) {
        frame->Fill(transparent);
    }
    if (rows == 0) {
        return frame;
    }
    SurfaceSelection frameSelected(frameSurface, *frame);
    frameSurface.CopyFrom(0, 0, width, rows, pictureSurface, 0, static_cast<int>(top));
    return frame;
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
    const int frameHeight = frameCount > 0 ? height / frameCount : height;
    auto frame = CopyFrame(handle->bitmap, width, height, frameHeight, frameCount, frameNumber, transparent,
                           allocator);
    if (!frame) {
        return std::nullopt;
    }
    return RegionFromBitmap(&*frame, transparent, kTransparentTolerance, allocator);
}

} // namespace shapekit

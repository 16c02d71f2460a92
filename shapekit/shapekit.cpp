// The C exports: checked arguments in, handles out, and no exception across the boundary.

#include "shapekit/shapekit.h"

#include "shapekit/BitmapPicture.h"
#include "shapekit/Handles.h"
#include "shapekit/PictureToRegion.h"
#include "shapekit/SystemAllocator.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

using shapekit::Bitmap;
using shapekit::PixelFormat;

// Runs work and gives failed for whatever it throws, std::bad_alloc from make_unique included, so
// that a C caller sees a null handle instead of an unwinding exception.
template <typename Result, typename Work> Result Guarded(Result failed, Work work) noexcept {
    try {
        return work();
    } catch (...) {
        return failed;
    }
}

// Moves the region into a heap object that release hands to the caller, and SkDeleteRegion later
// deletes. No region becomes a null handle, while an empty region still gets an object.
SkRegion* ToHandle(std::optional<shapekit::Region> region) {
    if (!region) {
        return nullptr;
    }
    return std::make_unique<SkRegion>(SkRegion{std::move(*region)}).release();
}

// Nothing means bad arguments, not a missing palette: a format with 0 entries gets a default
// Palette and its palette arguments are not looked at. With 16 entries, counts 1 to 16 pass and 17
// is refused.
std::optional<shapekit::Palette> PaletteFor(PixelFormat format, const std::uint32_t* palette,
                                            std::int32_t count) {
    const int entries = shapekit::PaletteEntries(format);
    if (entries == 0) {
        return shapekit::Palette();
    }
    if (!palette || count < 1 || count > entries) {
        return std::nullopt;
    }
    return shapekit::Palette(palette, count, entries);
}

// Reads only packed bytes of each source row, so the last row need not be padded out to stride.
// The rest of each bitmap row is zeroed, which needs RowBytes to be at least packed.
void CopyRows(Bitmap& bitmap, const std::byte* pixels, std::size_t stride, std::size_t packed) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::byte* row = bitmap.Row(y);
        std::memcpy(row, pixels + static_cast<std::size_t>(y) * stride, packed);
        std::fill(row + packed, row + bitmap.RowBytes(), std::byte{0});
    }
}

SkBitmap* CreateBitmap(std::int32_t code, std::int32_t width, std::int32_t height, const void* pixels,
                       std::int32_t stride, const std::uint32_t* palette, std::int32_t paletteCount) {
    const auto format = shapekit::PixelFormatFromCode(code);
    if (!format || !pixels || width <= 0 || height <= 0 || stride < 0) {
        return nullptr;
    }
    const auto colours = PaletteFor(*format, palette, paletteCount);
    // Bits rounded up to whole bytes: 10 pixels of 1 bit give (10 + 7) / 8 = 2.
    const std::size_t packed = (static_cast<std::size_t>(width) * shapekit::BitsPerPixel(*format) + 7) / 8;
    // Stride 0 stands for packed rows; any other stride below packed would make the source rows
    // overlap.
    if (!colours || (stride != 0 && static_cast<std::size_t>(stride) < packed)) {
        return nullptr;
    }
    auto bitmap = Bitmap::Create(shapekit::SystemAllocator::Instance(), *format, width, height, *colours);
    if (!bitmap) {
        return nullptr;
    }
    CopyRows(*bitmap, static_cast<const std::byte*>(pixels),
             stride == 0 ? packed : static_cast<std::size_t>(stride), packed);
    return std::make_unique<SkBitmap>(SkBitmap{std::move(*bitmap)}).release();
}

} // namespace

extern "C" {

SHAPEKIT_API SkRegion* SHAPEKIT_CALL PictureToRegion(SkPicture** picture, uint32_t transparentColour,
                                                     int32_t frameCount, int32_t frameNumber) {
    return Guarded<SkRegion*>(nullptr, [&] {
        return ToHandle(shapekit::PictureToRegion(picture, shapekit::Colour::FromValue(transparentColour),
                                                  frameCount, frameNumber, shapekit::ScreenDpi::Current(),
                                                  shapekit::SystemAllocator::Instance()));
    });
}

SHAPEKIT_API SkBitmap* SHAPEKIT_CALL SkCreateBitmap(int32_t format, int32_t width, int32_t height,
                                                    const void* pixels, int32_t stride,
                                                    const uint32_t* palette, int32_t paletteCount) {
    return Guarded<SkBitmap*>(
        nullptr, [&] { return CreateBitmap(format, width, height, pixels, stride, palette, paletteCount); });
}

SHAPEKIT_API void SHAPEKIT_CALL SkDeleteBitmap(SkBitmap* bitmap) {
    // The handle is deleted at the closing brace; a null one does nothing.
    std::unique_ptr<SkBitmap> owned(bitmap);
}

SHAPEKIT_API SkPicture* SHAPEKIT_CALL SkCreatePicture(SkBitmap* bitmap) {
    return Guarded<SkPicture*>(nullptr, [&] {
        // The object leaves its unique_ptr before AsPicture gives the caller's pointer;
        // SkDeletePicture gets back from that pointer to the object through FromPicture.
        return std::make_unique<shapekit::BitmapPicture>(bitmap, shapekit::ScreenDpi::Current())
            .release()
            ->AsPicture();
    });
}

SHAPEKIT_API void SHAPEKIT_CALL SkDeletePicture(SkPicture* picture) {
    std::unique_ptr<shapekit::BitmapPicture> owned(shapekit::BitmapPicture::FromPicture(picture));
}

SHAPEKIT_API int32_t SHAPEKIT_CALL SkGetRegionRectCount(const SkRegion* region) {
    return region ? region->region.RectangleCount() : 0;
}

SHAPEKIT_API int32_t SHAPEKIT_CALL SkGetRegionRects(const SkRegion* region, SkRect* rects, int32_t capacity) {
    if (!region) {
        return 0;
    }
    const int count = region->region.RectangleCount();
    // With 5 rectangles and capacity 3, three are copied and 5 returned. A null rects or a
    // capacity of 0 copies nothing, which lets a caller ask for the count first.
    if (rects && capacity > 0) {
        // The boxes are copied as raw bytes, so SkRect must keep the size of pixman_box32_t and
        // the order x1, y1, x2, y2.
        static_assert(sizeof(SkRect) == sizeof(pixman_box32_t));
        std::memcpy(rects, region->region.Rectangles(),
                    static_cast<std::size_t>(std::min(count, capacity)) * sizeof(SkRect));
    }
    return count;
}

SHAPEKIT_API int32_t SHAPEKIT_CALL SkGetRegionBox(const SkRegion* region, SkRect* box) {
    // A null region is reported like an empty one, with a zero box and count 0.
    const pixman_box32_t extents = region ? region->region.Extents() : pixman_box32_t{0, 0, 0, 0};
    if (box) {
        *box = {extents.x1, extents.y1, extents.x2, extents.y2};
    }
    return region ? region->region.RectangleCount() : 0;
}

SHAPEKIT_API void SHAPEKIT_CALL SkDeleteRegion(SkRegion* region) {
    std::unique_ptr<SkRegion> owned(region);
}

SHAPEKIT_API int32_t SHAPEKIT_CALL SkSetScreenDpi(int32_t dpiX, int32_t dpiY) {
    return shapekit::ScreenDpi::SetCurrent({dpiX, dpiY}) ? 1 : 0;
}
}

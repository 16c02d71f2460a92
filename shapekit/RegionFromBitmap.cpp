/*
 * Turns a bitmap into a region by copying it into a 32-bit image and scanning that image row by
 * row against a colour range. ScanBitmap passes its results to a sink, and RegionFromBitmap
 * supplies one that unites them into a single region.
 */
#include "shapekit/RegionFromBitmap.h"

#include "shapekit/BalancedRegionUnion.h"
#include "shapekit/ColourRange.h"
#include "shapekit/Image32.h"
#include "shapekit/MemorySurface.h"
#include "shapekit/RectangleBuffer.h"
#include "shapekit/RunScanner.h"
#include "shapekit/SurfaceSelection.h"

namespace shapekit {

namespace {

// Only pixel (0, 0) of the copy is read back, so copying that one pixel gives the same colour as copying all.
Colour NormalisedTransparent(MemorySurface& image, MemorySurface& bitmap, Colour transparent) {
    // The range must start from the colour as the bitmap can hold it: in a 565 bitmap a red of 4
    // is stored as level 0 and reads back as 0. The write replaces the bitmap's own pixel (0, 0).
    bitmap.SetPixel(0, 0, transparent);
    image.CopyFrom(0, 0, 1, 1, bitmap, 0, 0);
    return image.PixelAt(0, 0).value_or(transparent);
}

bool ScanImage(const Image32& image, const ColourRange& range, Allocator& allocator, BatchSink& sink) {
    auto buffer = RectangleBuffer::Create(allocator);
    if (!buffer) {
        return false;
    }
    RunScanner scanner(range, *buffer, sink);
    for (int y = 0; y < image.Height(); ++y) {
        if (!scanner.ScanRow(image.RowPixels(y), image.Width(), y)) {
            return false;
        }
    }
    return scanner.Finish();
}

} // namespace

bool ScanBitmap(Bitmap* bitmap, Colour transparent, Colour tolerance, Allocator& allocator, BatchSink& sink) {
    if (!bitmap) {
        return false;
    }
    const int width = bitmap->Width();
    const int height = bitmap->Height();
    auto image = Image32::Create(allocator, width, height);
    if (!image) {
        return false;
    }
    MemorySurface imageSurface;
    MemorySurface bitmapSurface;
    // Locals go in reverse order, so the selections end before the surfaces and the image they
    // refer to.
    SurfaceSelection imageSelected(imageSurface, image->AsBitmap());
    SurfaceSelection bitmapSelected(bitmapSurface, *bitmap);
    const Colour low = NormalisedTransparent(imageSurface, bitmapSurface, transparent);
    imageSurface.CopyFrom(0, 0, width, height, bitmapSurface, 0, 0);
    return ScanImage(*image, ColourRange(low, tolerance), allocator, sink);
}

std::optional<Region> RegionFromBitmap(Bitmap* bitmap, Colour transparent, Colour tolerance,
                                       Allocator& allocator) {
    BalancedRegionUnion regions;
    if (!ScanBitmap(bitmap, transparent, tolerance, allocator, regions)) {
        // Batches united before the failure are dropped with regions.
        return std::nullopt;
    }
    return regions.Take();
}

} // namespace shapekit

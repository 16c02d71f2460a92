#include "shapekit/FrameScanner.h"

#include "shapekit/ColourRange.h"
#include "shapekit/RectangleBuffer.h"
#include "shapekit/SurfaceSelection.h"

#include <algorithm>

namespace shapekit {

bool FrameScanner::Scan(const BitmapFrame& frame, Colour transparent, Colour tolerance, Allocator& allocator,
                        BatchSink& sink) {
    if (!frame.bitmap || frame.width <= 0 || frame.height <= 0) {
        return false;
    }
    std::optional<Image32> image;
    if (frame.bitmap->Format() != PixelFormat::Rgb32) {
        const int bandRows = std::clamp(kBandBytes / 4 / frame.width, 1, frame.height);
        image = Image32::Create(allocator, frame.width, bandRows);
        if (!image) {
            return false;
        }
    }
    Image32* const bands = image ? &*image : nullptr;
    const auto low = Normalised(*frame.bitmap, bands, transparent, allocator);
    if (!low) {
        return false;
    }
    auto buffer = RectangleBuffer::Create(allocator);
    if (!buffer) {
        return false;
    }
    const ColourRange range(*low, tolerance);
    RunScanner scanner(range, *buffer, sink);
    FrameScanner frameScanner(frame, bands, *low, scanner);
    return bands ? frameScanner.RunInBands() : frameScanner.RunInPlace();
}

FrameScanner::FrameScanner(const BitmapFrame& frame, Image32* image, Colour low, RunScanner& scanner)
    : frame_(frame), image_(image), low_(low), scanner_(scanner),
      readable_(std::clamp(std::min(frame.rows, frame.bitmap->Height() - frame.top), 0, frame.height)) {}

std::optional<Colour> FrameScanner::Normalised(const Bitmap& model, Image32* image, Colour transparent,
                                               Allocator& allocator) {
    auto pixel = Bitmap::CreateCompatible(allocator, model, 1, 1);
    if (!pixel) {
        return std::nullopt;
    }
    MemorySurface pixelSurface;
    SurfaceSelection pixelSelected(pixelSurface, *pixel);
    pixelSurface.SetPixel(0, 0, transparent);
    if (!image) {
        return pixelSurface.PixelAt(0, 0);
    }
    MemorySurface imageSurface;
    SurfaceSelection imageSelected(imageSurface, image->AsBitmap());
    imageSurface.CopyFrom(0, 0, 1, 1, pixelSurface, 0, 0);
    return imageSurface.PixelAt(0, 0);
}

// The frame is a range of the bitmap's rows. The pixels that the bitmap lacks are transparent, so a run ends
// at its right edge and rows below it hold none; the top-left pixel is left out of the first row's scan.
bool FrameScanner::RunInPlace() {
    const Bitmap& bitmap = *frame_.bitmap;
    const int width = std::min(frame_.width, bitmap.Width());
    for (int y = 0; y < readable_; ++y) {
        // Rows of a 32-bit bitmap start on a 4-byte boundary of a heap block, so they are arrays of pixels.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(bitmap.Row(frame_.top + y));
        if (!scanner_.ScanRow(pixels, y == 0 ? 1 : 0, width, y)) {
            return false;
        }
    }
    return scanner_.Finish();
}

bool FrameScanner::RunInBands() {
    MemorySurface imageSurface;
    MemorySurface bitmapSurface;
    SurfaceSelection imageSelected(imageSurface, image_->AsBitmap());
    SurfaceSelection bitmapSelected(bitmapSurface, *frame_.bitmap);
    for (int band = 0; band < frame_.height; band += image_->Height()) {
        const int rows = std::min(image_->Height(), frame_.height - band);
        LoadBand(imageSurface, bitmapSurface, band, rows);
        for (int row = 0; row < rows; ++row) {
            if (!scanner_.ScanRow(image_->RowPixels(row), 0, frame_.width, band + row)) {
                return false;
            }
        }
    }
    return scanner_.Finish();
}

// The band is filled with the transparent colour only when the bitmap does not cover all of it, which is
// rare; the frame's top-left pixel always takes that colour.
void FrameScanner::LoadBand(MemorySurface& imageSurface, MemorySurface& bitmapSurface, int band, int rows) {
    const int copied = std::clamp(readable_ - band, 0, rows);
    if (copied < rows || frame_.width > frame_.bitmap->Width()) {
        image_->AsBitmap().Fill(low_);
    }
    if (copied > 0) {
        imageSurface.CopyFrom(0, 0, frame_.width, copied, bitmapSurface, 0, frame_.top + band);
    }
    if (band == 0) {
        imageSurface.SetPixel(0, 0, low_);
    }
}

} // namespace shapekit

/*
 * Turns a GDI bitmap into a region: GDI copies it into memory that can be read directly, a
 * RunScanner walks that memory from the picture's top row down, and GdiRegionUnion gathers the
 * batches. The contexts, selections and working image are held by owners, so each early return
 * releases them. Their order of declaration matters: they are destroyed in reverse, which
 * deselects both bitmaps before the contexts and the image are deleted.
 */
#include "shapekit/GdiRegionFromBitmap.h"

#include "shapekit/ColourRange.h"
#include "shapekit/GdiObjects.h"
#include "shapekit/GdiRegionUnion.h"
#include "shapekit/RectangleBuffer.h"
#include "shapekit/RunScanner.h"
#include "shapekit/SystemAllocator.h"

#include <cstddef>
#include <cstdint>

namespace shapekit {
namespace {

GdiObject<HBITMAP> CreateImage32(HDC dc, int width, int height, std::uint32_t*& bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // Positive: rows bottom-up in memory, the last row of the picture first.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    GdiObject<HBITMAP> image(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
    // The pixel memory belongs to the bitmap, so bits may be used only while the returned object
    // lives.
    bits = static_cast<std::uint32_t*>(memory);
    return image;
}

} // namespace

HRGN GdiRegionFromBitmap(HBITMAP bitmap, COLORREF transparent, Colour tolerance) {
    if (bitmap == nullptr) {
        return nullptr;
    }
    GdiMemoryDc imageDc(nullptr);
    if (imageDc.Get() == nullptr) {
        return nullptr;
    }
    BITMAP description{};
    if (GetObjectW(bitmap, sizeof description, &description) == 0) {
        return nullptr;
    }
    const int width = description.bmWidth;
    const int height = description.bmHeight < 0 ? -description.bmHeight : description.bmHeight;
    std::uint32_t* bits = nullptr;
    GdiObject<HBITMAP> image = CreateImage32(imageDc.Get(), width, height, bits);
    if (image.Get() == nullptr || bits == nullptr) {
        return nullptr;
    }
    GdiSelection imageSelected(imageDc.Get(), image.Get());
    GdiMemoryDc bitmapDc(imageDc.Get());
    if (bitmapDc.Get() == nullptr || !imageSelected.Succeeded()) {
        return nullptr;
    }
    GdiSelection bitmapSelected(bitmapDc.Get(), bitmap);
    // This writes into the caller's bitmap, and the old pixel is not put back.
    SetPixel(bitmapDc.Get(), 0, 0, transparent);
    BitBlt(imageDc.Get(), 0, 0, width, height, bitmapDc.Get(), 0, 0, SRCCOPY);
    GdiFlush();
    // GetPixel gives red in the low byte, the order FromValue expects, unlike the pixels in bits.
    const Colour low = Colour::FromValue(GetPixel(imageDc.Get(), 0, 0));
    BitBlt(imageDc.Get(), 0, 0, width, height, bitmapDc.Get(), 0, 0, SRCCOPY);
    // GDI may queue drawing calls, so the copy must be flushed before the scan reads bits
    // directly.
    GdiFlush();

    auto buffer = RectangleBuffer::Create(SystemAllocator::Instance());
    if (!buffer) {
        return nullptr;
    }
    const ColourRange range(low, tolerance);
    GdiRegionUnion regions;
    RunScanner scanner(range, *buffer, regions);
    // Rows are a whole number of 32-bit pixels, so a row is exactly width pixels long.
    for (int y = 0; y < height; ++y) {
        // Undoes the bottom-up order: with height 3 and width 5, row 0 starts 10 pixels in and row
        // 2 at the start. The factors are widened first so that the product is not computed in
        // int.
        const std::uint32_t* row =
            bits + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
        if (!scanner.ScanRow(row, 0, width, y)) {
            return nullptr;
        }
    }
    // Take must wait for Finish, which ends the scan and can still fail on the last batch.
    if (!scanner.Finish()) {
        return nullptr;
    }
    return regions.Take();
}

} // namespace shapekit

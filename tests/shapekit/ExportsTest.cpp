/*
 * Exercises the exported C functions directly: which arguments SkCreateBitmap refuses, how it
 * steps from row to row, and what the region getters write and return. Bitmaps, pictures and
 * regions are held by owning pointers whose deleters release them, while the null cases call the
 * functions bare.
 */
#include "TestPicture.h"
#include "shapekit/shapekit.h"

#include <gtest/gtest.h>

namespace {

TEST(ShapekitSkCreateBitmap, RefusesWhatItCannotMakeABitmapOf) {
    const std::vector<std::uint8_t> pixels(64);
    const std::uint32_t palette[2] = {0x000000, 0xFFFFFF};
    struct Case {
        std::int32_t format, width, height;
        const void* pixels;
        std::int32_t stride;
        const std::uint32_t* palette;
        std::int32_t paletteCount;
    };
    // Each case spoils one argument of an otherwise usable call. Two RGB32 pixels need 8 bytes, so
    // a stride of 7 is too short, and a one-bit format has room for two palette entries, so 3 is
    // too many.
    const Case refused[] = {
        {0, 2, 2, pixels.data(), 0, nullptr, 0},
        {SK_FORMAT_RGB32 + 1, 2, 2, pixels.data(), 0, nullptr, 0},
        {SK_FORMAT_RGB32, 0, 2, pixels.data(), 0, nullptr, 0},
        {SK_FORMAT_RGB32, 2, -1, pixels.data(), 0, nullptr, 0},
        {SK_FORMAT_RGB32, 2, 2, nullptr, 0, nullptr, 0},
        {SK_FORMAT_RGB32, 2, 2, pixels.data(), 7, nullptr, 0},
        {SK_FORMAT_RGB32, 2, 2, pixels.data(), -8, nullptr, 0},
        {SK_FORMAT_INDEXED1, 2, 2, pixels.data(), 0, nullptr, 2},
        {SK_FORMAT_INDEXED1, 2, 2, pixels.data(), 0, palette, 0},
        {SK_FORMAT_INDEXED1, 2, 2, pixels.data(), 0, palette, 3},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(SkCreateBitmap(c.format, c.width, c.height, c.pixels, c.stride, c.palette, c.paletteCount),
                  nullptr)
            << "format " << c.format << ", " << c.width << " x " << c.height << ", stride " << c.stride;
    }
    std::unique_ptr<SkBitmap, BitmapDeleter> made(
        SkCreateBitmap(SK_FORMAT_INDEXED1, 2, 2, pixels.data(), 0, palette, 2));
    EXPECT_NE(made, nullptr);
}

// Rows 12 bytes apart with garbage in the 3 bytes after each row's 3 pixels.
TEST(ShapekitSkCreateBitmap, ReadsRowsStrideBytesApart) {
    const std::uint8_t pixels[] = {
        0xFF, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC,
        0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xDD, 0xEE, 0x11,
    };
    // Row 0 is magenta, magenta, black and row 1 is black, magenta, magenta. Reading row 1 from
    // byte 9 instead of byte 12 would take the garbage for a pixel and change the mask.
    std::unique_ptr<SkBitmap, BitmapDeleter> bitmap(
        SkCreateBitmap(SK_FORMAT_RGB24, 3, 2, pixels, 12, nullptr, 0));
    std::unique_ptr<SkPicture, PictureDeleter> picture(SkCreatePicture(bitmap.get()));
    SkPicture* reference = picture.get();
    const RegionPtr region(PictureToRegion(&reference, 0xFF00FF, 0, 0));
    EXPECT_EQ(RegionMask(region.get(), 3, 2), (std::vector<std::uint8_t>{0, 0, 1, 1, 0, 0}));
}

TEST(ShapekitSkGetRegionRects, CopiesNoMoreThanItIsGivenRoomFor) {
    TestPicture picture(SK_FORMAT_RGB32, 5, 1);
    picture.Set(1, 0, 0xFF00FF);
    picture.Set(3, 0, 0xFF00FF);
    // Pixel 0 is the corner that is always transparent and pixels 1 and 3 are magenta, which
    // leaves runs at x = 2 and x = 4.
    const RegionPtr region = picture.Region(0xFF00FF);
    SkRect rects[2] = {{7, 7, 7, 7}, {7, 7, 7, 7}};
    // The return value is the full count, not the number copied, so a caller can ask with a null
    // array first and then allocate.
    EXPECT_EQ(SkGetRegionRects(region.get(), rects, 1), 2);
    EXPECT_EQ(rects[0].left, 2);
    EXPECT_EQ(rects[1].left, 7);
    EXPECT_EQ(SkGetRegionRects(region.get(), nullptr, 5), 2);
}

TEST(ShapekitSkGetRegionRects, NullRegionHasNothing) {
    SkRect box{1, 2, 3, 4};
    EXPECT_EQ(SkGetRegionRectCount(nullptr), 0);
    EXPECT_EQ(SkGetRegionRects(nullptr, &box, 1), 0);
    EXPECT_EQ(SkGetRegionBox(nullptr, &box), 0);
    // The box held 1, 2, 3 and 4 before, so a sum of 0 shows it is cleared even without a region.
    EXPECT_EQ(box.left + box.top + box.right + box.bottom, 0);
    SkDeleteRegion(nullptr);
    SkDeleteBitmap(nullptr);
}

} // namespace

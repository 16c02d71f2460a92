/*
 * Checks that PictureToRegion gives no region and keeps no memory when an allocation is refused,
 * whichever one it is. A first run with a counting allocator tells how many requests a conversion
 * makes, and the conversion is then repeated once for each of them with that request refused.
 */
#include "CountingAllocator.h"
#include "shapekit/BitmapPicture.h"
#include "shapekit/Handles.h"
#include "shapekit/PictureToRegion.h"
#include "shapekit/SystemAllocator.h"

#include <gtest/gtest.h>

namespace {

using namespace shapekit;

// 300 runs, so that the rectangle buffer grows twice along the way.
SkBitmap Checkerboard(PixelFormat format) {
    auto bitmap = Bitmap::Create(SystemAllocator::Instance(), format, 20, 30, Palette());
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Black falls where x + y is odd, 10 pixels in each of 30 rows. No two of them touch
            // along a row, so each is a run of its own: 300 in all.
            bitmap->SetPixel(x, y, (x + y) % 2 ? Colour(0, 0, 0) : Colour(255, 0, 255));
        }
    }
    return SkBitmap{std::move(*bitmap)};
}

struct AllocationCase {
    PixelFormat format;
    // The one-pixel bitmap, the rectangle buffer and its two growths, and for a bitmap that is not scanned in
    // place the band of 32-bit image.
    int requests;
};

class ShapekitAllocationFailureTest : public testing::TestWithParam<AllocationCase> {};

TEST_P(ShapekitAllocationFailureTest, EveryRefusedAllocationGivesNothingAndLeavesNothingBehind) {
    SkBitmap bitmap = Checkerboard(GetParam().format);
    BitmapPicture picture(&bitmap, ScreenDpi());
    SkPicture* reference = picture.AsPicture();

    CountingAllocator counting;
    const auto whole = PictureToRegion(&reference, Colour(255, 0, 255), 0, 0, ScreenDpi(), counting);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->RectangleCount(), 300);
    // The count sets how many refusals are tried below, so a wrong one ends the test here.
    ASSERT_EQ(counting.Requests(), GetParam().requests);
    // The region is still alive at this point, so it must not hold memory from this allocator.
    EXPECT_EQ(counting.Outstanding(), 0u);

    for (int refused = 0; refused < counting.Requests(); ++refused) {
        CountingAllocator refusing(refused);
        EXPECT_FALSE(PictureToRegion(&reference, Colour(255, 0, 255), 0, 0, ScreenDpi(), refusing))
            << "request " << refused << " refused";
        EXPECT_EQ(refusing.Outstanding(), 0u) << "request " << refused << " refused";
    }
}

INSTANTIATE_TEST_SUITE_P(ScannedInPlaceOrInBands, ShapekitAllocationFailureTest,
                         testing::Values(AllocationCase{PixelFormat::Rgb32, 4},
                                         AllocationCase{PixelFormat::Rgb24, 5}));

} // namespace

#include "CountingAllocator.h"
#include "shapekit/BitmapPicture.h"
#include "shapekit/Handles.h"
#include "shapekit/PictureToRegion.h"
#include "shapekit/SystemAllocator.h"

#include <gtest/gtest.h>

namespace {

using namespace shapekit;

// 300 runs, so that the rectangle buffer grows twice along the way.
SkBitmap Checkerboard() {
    auto bitmap = Bitmap::Create(SystemAllocator::Instance(), PixelFormat::Rgb32, 20, 30, Palette());
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 20; ++x) {
            bitmap->SetPixel(x, y, (x + y) % 2 ? Colour(0, 0, 0) : Colour(255, 0, 255));
        }
    }
    return SkBitmap{std::move(*bitmap)};
}

TEST(ShapekitPictureToRegion, EveryRefusedAllocationGivesNothingAndLeavesNothingBehind) {
    SkBitmap bitmap = Checkerboard();
    BitmapPicture picture(&bitmap, ScreenDpi());
    SkPicture* reference = picture.AsPicture();

    CountingAllocator counting;
    const auto whole = PictureToRegion(&reference, Colour(255, 0, 255), 0, 0, ScreenDpi(), counting);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->RectangleCount(), 300);
    // The band of 32-bit image, the one-pixel bitmap, the rectangle buffer and its two growths.
    ASSERT_EQ(counting.Requests(), 5);
    EXPECT_EQ(counting.Outstanding(), 0u);

    for (int refused = 0; refused < counting.Requests(); ++refused) {
        CountingAllocator refusing(refused);
        EXPECT_FALSE(PictureToRegion(&reference, Colour(255, 0, 255), 0, 0, ScreenDpi(), refusing))
            << "request " << refused << " refused";
        EXPECT_EQ(refusing.Outstanding(), 0u) << "request " << refused << " refused";
    }
}

} // namespace

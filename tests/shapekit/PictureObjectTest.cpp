/*
 * Tests PictureToRegion with picture objects that the caller lays out itself, and the pictures
 * that SkCreatePicture makes. A CallerPicture carries a table of four callbacks, through which the
 * library asks for bitmap, width, height and type; the tests vary one of these at a time and look
 * at the region. Sizes are in HIMETRIC and become pixels at the screen dpi, which is state shared
 * by the whole process, so the fixture sets it back to 96 after each test.
 */
#include "TestPicture.h"
#include "shapekit/shapekit.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;

// A caller's own picture: SkPicture first, then whatever the caller keeps.
struct CallerPicture {
    // The callbacks receive a pointer to base and cast it to CallerPicture, which works only while
    // base is the first member.
    SkPicture base;
    SkBitmap* bitmap;
    std::int32_t himetricWidth;
    std::int32_t himetricHeight;
    std::int32_t type;
};

SkBitmap* SHAPEKIT_CALL CallerHandle(SkPicture* self) {
    return reinterpret_cast<CallerPicture*>(self)->bitmap;
}
std::int32_t SHAPEKIT_CALL CallerWidth(SkPicture* self) {
    return reinterpret_cast<CallerPicture*>(self)->himetricWidth;
}
std::int32_t SHAPEKIT_CALL CallerHeight(SkPicture* self) {
    return reinterpret_cast<CallerPicture*>(self)->himetricHeight;
}
std::int32_t SHAPEKIT_CALL CallerType(SkPicture* self) {
    return reinterpret_cast<CallerPicture*>(self)->type;
}

// Initialised by position: handle, width, height, type. The broken tables further down blank these
// entries in the same order.
constexpr SkPictureTable kCallerTable{CallerHandle, CallerWidth, CallerHeight, CallerType};

class ShapekitPictureObjectTest : public testing::Test {
protected:
    ShapekitPictureObjectTest() {
        const std::vector<std::uint32_t> pixels(100, 0x102030);
        opaqueBitmap_.reset(SkCreateBitmap(SK_FORMAT_RGB32, 10, 10, pixels.data(), 0, nullptr, 0));
    }
    // Other tests count on 96 dpi: 265 HIMETRIC is then 265 * 96 / 2540 = 10.02, the bitmap's 10
    // pixels. Without the reset, a dpi set by one test would change the sizes in the next.
    ~ShapekitPictureObjectTest() override { SkSetScreenDpi(96, 96); }

    RegionPtr RegionOf(CallerPicture& picture) {
        // PictureToRegion takes the address of a picture pointer, hence the local variable. The
        // returned RegionPtr owns the region and may hold null.
        SkPicture* reference = &picture.base;
        return RegionPtr(PictureToRegion(&reference, kMagenta, 0, 0));
    }

    // 10 x 10 pixels without a transparent one.
    std::unique_ptr<SkBitmap, BitmapDeleter> opaqueBitmap_;
};

TEST_F(ShapekitPictureObjectTest, NoPictureGivesNull) {
    EXPECT_EQ(PictureToRegion(nullptr, kMagenta, 0, 0), nullptr);
    SkPicture* none = nullptr;
    EXPECT_EQ(PictureToRegion(&none, kMagenta, 0, 0), nullptr);
}

TEST_F(ShapekitPictureObjectTest, PictureWithoutBitmapGivesNull) {
    std::unique_ptr<SkPicture, PictureDeleter> empty(SkCreatePicture(nullptr));
    ASSERT_NE(empty, nullptr);
    SkPicture* reference = empty.get();
    EXPECT_EQ(PictureToRegion(&reference, kMagenta, 0, 0), nullptr);

    // Size, type and table are those of a usable picture, so the null handle alone decides the
    // result.
    CallerPicture bitmapless{{&kCallerTable}, nullptr, 265, 265, SK_PICTURE_BITMAP};
    EXPECT_EQ(RegionOf(bitmapless), nullptr);
}

TEST_F(ShapekitPictureObjectTest, OnlyBitmapPicturesGiveARegion) {
    for (const std::int32_t type :
         {SK_PICTURE_NONE, SK_PICTURE_METAFILE, SK_PICTURE_ICON, SK_PICTURE_ENHMETAFILE}) {
        CallerPicture picture{{&kCallerTable}, opaqueBitmap_.get(), 265, 265, type};
        EXPECT_EQ(RegionOf(picture), nullptr) << "type " << type;
    }
    // The same picture with the bitmap type does give a region, which shows that the type caused
    // the nulls above.
    CallerPicture bitmap{{&kCallerTable}, opaqueBitmap_.get(), 265, 265, SK_PICTURE_BITMAP};
    EXPECT_NE(RegionOf(bitmap), nullptr);
}

TEST_F(ShapekitPictureObjectTest, TableWithAMissingEntryGivesNull) {
    const SkPictureTable tables[] = {{nullptr, CallerWidth, CallerHeight, CallerType},
                                     {CallerHandle, nullptr, CallerHeight, CallerType},
                                     {CallerHandle, CallerWidth, nullptr, CallerType},
                                     {CallerHandle, CallerWidth, CallerHeight, nullptr}};
    // Each table lacks a different entry and the rest of the picture is usable, so every one of
    // the four callbacks is shown to be required.
    for (const SkPictureTable& table : tables) {
        CallerPicture picture{{&table}, opaqueBitmap_.get(), 265, 265, SK_PICTURE_BITMAP};
        EXPECT_EQ(RegionOf(picture), nullptr);
    }
    CallerPicture tableless{{nullptr}, opaqueBitmap_.get(), 265, 265, SK_PICTURE_BITMAP};
    EXPECT_EQ(RegionOf(tableless), nullptr);
}

struct HimetricCase {
    std::int32_t dpiX;
    std::int32_t dpiY;
    std::int32_t himetricWidth;
    std::int32_t himetricHeight;
    int width;
    int height;
};

void PrintTo(const HimetricCase& c, std::ostream* out) {
    *out << c.himetricWidth << " x " << c.himetricHeight << " at " << c.dpiX << " x " << c.dpiY << " dpi";
}

class ShapekitHimetricTest : public ShapekitPictureObjectTest,
                             public testing::WithParamInterface<HimetricCase> {};

// The picture's bitmap is 10 x 10 and opaque, so the region's bounding box is the frame's pixel size.
TEST_P(ShapekitHimetricTest, SizeIsConvertedAtTheScreenDpiRoundedToNearest) {
    const HimetricCase& c = GetParam();
    // The dpi must be set before the region is made, as the conversion happens then. There are
    // 2540 HIMETRIC units to the inch: at 127 dpi, 49 units are 2.45 pixels and give 2, while 50
    // are 2.5 and give 3.
    ASSERT_EQ(SkSetScreenDpi(c.dpiX, c.dpiY), 1);
    CallerPicture picture{
        {&kCallerTable}, opaqueBitmap_.get(), c.himetricWidth, c.himetricHeight, SK_PICTURE_BITMAP};
    const RegionPtr region = RegionOf(picture);
    ASSERT_NE(region, nullptr);
    SkRect box{};
    SkGetRegionBox(region.get(), &box);
    EXPECT_EQ(box.right, c.width);
    EXPECT_EQ(box.bottom, c.height);
}

// At 127 dpi a pixel is 20 HIMETRIC units, at 254 dpi 10: the halves are exact there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapekitHimetricTest,
    testing::Values(HimetricCase{127, 254, 49, 24, 2, 2}, HimetricCase{127, 254, 50, 25, 3, 3},
                    HimetricCase{127, 254, 69, 34, 3, 3}, HimetricCase{127, 254, 70, 35, 4, 4},
                    HimetricCase{96, 96, 265, 132, 10, 5}, HimetricCase{96, 96, 238, 251, 9, 9},
                    HimetricCase{192, 96, 132, 265, 10, 10}));

TEST_F(ShapekitPictureObjectTest, PixelsThePicturesBitmapDoesNotHaveAreTransparent) {
    // 2540 HIMETRIC at 96 dpi is 96 pixels, far more than the bitmap's 10.
    CallerPicture picture{{&kCallerTable}, opaqueBitmap_.get(), 2540, 2540, SK_PICTURE_BITMAP};
    const RegionPtr region = RegionOf(picture);
    ASSERT_NE(region, nullptr);
    auto expected = std::vector<std::uint8_t>(96 * 96, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Inside the bitmap's 10 x 10 pixels only the corner is transparent; the rest of the
            // 96 x 96 mask stays 0.
            expected[y * 96 + x] = x != 0 || y != 0;
        }
    }
    EXPECT_EQ(RegionMask(region.get(), 96, 96), expected);
}

// The picture is 10 x 4 pixels over a 10 x 10 bitmap: frames beyond the second read none of the bitmap's
// rows 4 to 9, which are not part of the picture.
TEST_F(ShapekitPictureObjectTest, FrameBeyondTheFrameCountReadsNothingBelowThePicture) {
    CallerPicture picture{{&kCallerTable}, opaqueBitmap_.get(), 265, 106, SK_PICTURE_BITMAP};
    SkPicture* reference = &picture.base;
    // 106 HIMETRIC is 4 pixels, so two frames have 2 rows each and the second covers rows 2 and 3.
    // Its own top left pixel is the transparent corner, not the picture's.
    const RegionPtr second(PictureToRegion(&reference, kMagenta, 2, 2));
    std::vector<std::uint8_t> allButCorner(20, 1);
    allButCorner[0] = 0;
    EXPECT_EQ(RegionMask(second.get(), 10, 2), allButCorner);
    // A third frame would start at row 4, which the bitmap has but the picture does not. The
    // result is an empty region, not null.
    const RegionPtr third(PictureToRegion(&reference, kMagenta, 2, 3));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(SkGetRegionRectCount(third.get()), 0);
}

TEST_F(ShapekitPictureObjectTest, OwnPictureReportsTheBitmapsSizeAtTheDpiItWasMadeAt) {
    // Different values for the two directions make a mix-up of width and height show.
    ASSERT_EQ(SkSetScreenDpi(120, 72), 1);
    std::unique_ptr<SkPicture, PictureDeleter> picture(SkCreatePicture(opaqueBitmap_.get()));
    EXPECT_EQ(picture->table->Type(picture.get()), SK_PICTURE_BITMAP);
    EXPECT_EQ(picture->table->Handle(picture.get()), opaqueBitmap_.get());
    EXPECT_EQ(picture->table->Width(picture.get()), 212);  // 10 / 120 inch
    EXPECT_EQ(picture->table->Height(picture.get()), 353); // 10 / 72 inch
    // The rounded sizes must lead back to the same pixels: 212 * 120 / 2540 is 10.02 and 353 * 72
    // / 2540 is 10.01, both 10.
    SkPicture* reference = picture.get();
    const RegionPtr region(PictureToRegion(&reference, kMagenta, 0, 0));
    SkRect box{};
    SkGetRegionBox(region.get(), &box);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 10);
}

TEST_F(ShapekitPictureObjectTest, DpiMustBePositive) {
    ASSERT_EQ(SkSetScreenDpi(254, 254), 1);
    EXPECT_EQ(SkSetScreenDpi(0, 96), 0);
    EXPECT_EQ(SkSetScreenDpi(96, -1), 0);
    // At 254 dpi 50 units are exactly 5 pixels; at 96 they would be 2. This also shows that the
    // valid 96 of the second refused call is not stored on its own.
    CallerPicture picture{{&kCallerTable}, opaqueBitmap_.get(), 50, 50, SK_PICTURE_BITMAP};
    const RegionPtr region = RegionOf(picture);
    SkRect box{};
    SkGetRegionBox(region.get(), &box);
    EXPECT_EQ(box.right, 5) << "254 dpi is kept";
}

TEST_F(ShapekitPictureObjectTest, DeletingAPictureShapekitDidNotMakeLeavesItAlone) {
    CallerPicture picture{{&kCallerTable}, opaqueBitmap_.get(), 265, 265, SK_PICTURE_BITMAP};
    // The picture lives on the stack, so freeing it would be an error; the delete has to tell it
    // from a picture made by SkCreatePicture. The region made afterwards shows that it is still
    // usable.
    SkDeletePicture(&picture.base);
    SkDeletePicture(nullptr);
    EXPECT_NE(RegionOf(picture), nullptr);
}

} // namespace

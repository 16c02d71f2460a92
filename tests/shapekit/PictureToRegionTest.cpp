/*
 * Tests PictureToRegion from picture to finished region: the forced-transparent corner, the
 * joining of equal rows, frame strips, colour tolerance and large run counts. Each test paints a
 * TestPicture, asks it for a region, and compares rectangles, bounding box or a mask with one byte
 * per pixel. Pixels are painted in the stored order and transparent colours are passed in the
 * API's order, so the two helpers for building colours are not interchangeable.
 */
#include "TestPicture.h"
#include "shapekit/shapekit.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// Red and blue are equal here, so the value reads the same in both component orders.
constexpr std::uint32_t kMagenta = 0xFF00FF;

// Stored pixels have red in bits 16 to 23, while ColourOf puts it in bits 0 to 7. Swapping the two
// would exchange red and blue.
std::uint32_t Raw32(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
}

std::uint32_t ColourOf(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red | green << 8 | blue << 16);
}

std::vector<std::uint8_t> AllButTopLeft(int width, int height) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height, 1);
    mask[0] = 0;
    return mask;
}

TEST(ShapekitPictureToRegion, AllTransparentPictureGivesAnEmptyRegionNotNull) {
    TestPicture picture(SK_FORMAT_RGB32, 20, 10);
    picture.Fill(Raw32(255, 0, 255));
    const RegionPtr region = picture.Region(kMagenta);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(SkGetRegionRectCount(region.get()), 0);
    // Filled with ones so that an untouched box would fail the comparison with zeros.
    SkRect box{1, 1, 1, 1};
    EXPECT_EQ(SkGetRegionBox(region.get(), &box), 0);
    EXPECT_EQ(box, (SkRect{0, 0, 0, 0}));
}

// Every row is one run, row 0 from x = 1; the region keeps rows of equal runs as one band, so rows 1 to 9
// read back as one rectangle.
TEST(ShapekitPictureToRegion, PictureWithoutTransparentPixelsCoversAllButTheTopLeftPixel) {
    TestPicture picture(SK_FORMAT_RGB32, 20, 10);
    picture.Fill(Raw32(10, 20, 30));
    const RegionPtr region = picture.Region(kMagenta);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(RegionMask(region.get(), 20, 10), AllButTopLeft(20, 10));
    const std::vector<SkRect> expected{{1, 0, 20, 1}, {0, 1, 20, 10}};
    EXPECT_EQ(RegionRects(region.get()), expected);
    SkRect box{};
    SkGetRegionBox(region.get(), &box);
    EXPECT_EQ(box, (SkRect{0, 0, 20, 10}));
}

TEST(ShapekitPictureToRegion, RowsWithDifferentRunsStayRectanglesOfTheirOwn) {
    TestPicture picture(SK_FORMAT_RGB32, 6, 3);
    picture.Fill(Raw32(255, 0, 255));
    picture.Set(2, 0, Raw32(0, 0, 0));
    picture.Set(3, 0, Raw32(0, 0, 0));
    picture.Set(1, 1, Raw32(0, 0, 0));
    picture.Set(4, 1, Raw32(0, 0, 0));
    picture.Set(5, 1, Raw32(0, 0, 0));
    const RegionPtr region = picture.Region(kMagenta);
    // Right and bottom are exclusive: the opaque pixels 2 and 3 of row 0 become {2, 0, 4, 1}. Row
    // 2 is all magenta and adds nothing.
    const std::vector<SkRect> expected{{2, 0, 4, 1}, {1, 1, 2, 2}, {4, 1, 6, 2}};
    EXPECT_EQ(RegionRects(region.get()), expected);
}

// Row y of the picture has an opaque pixel at x = 1 + b for each set bit b of y, so that every row of a frame
// tells which row of the picture it came from (x = 0 stays free: it is the forced-transparent corner).
class ShapekitFrameStripTest : public testing::TestWithParam<std::tuple<int, int, int, int>> {};

TEST_P(ShapekitFrameStripTest, UsesTheRowsOfItsFrameOnly) {
    const auto [frameCount, frameNumber, firstRow, frameRows] = GetParam();
    TestPicture picture(SK_FORMAT_RGB32, 8, 100);
    picture.Fill(Raw32(255, 0, 255));
    for (int y = 0; y < 100; ++y) {
        for (int bit = 0; bit < 7; ++bit) {
            // The shift binds tighter than the mask, so this tests one bit of y. Seven bits are
            // enough for rows up to 99; row 66, binary 1000010, gets opaque pixels at x = 2 and x
            // = 7.
            if (y >> bit & 1) {
                picture.Set(1 + bit, y, Raw32(0, 0, 0));
            }
        }
    }
    // A frame count of zero or less means the whole picture is one frame. Otherwise the division
    // drops the remainder: 3 frames of 100 rows are 33 rows each.
    const int frameHeight = frameCount > 0 ? 100 / frameCount : 100;
    const RegionPtr region = picture.Region(kMagenta, frameCount, frameNumber);
    ASSERT_NE(region, nullptr);
    const auto mask = RegionMask(region.get(), 8, frameHeight);
    for (int y = 0; y < frameHeight; ++y) {
        int row = 0;
        for (int bit = 0; bit < 7; ++bit) {
            row |= mask[static_cast<std::size_t>(y) * 8 + 1 + bit] << bit;
        }
        // Rows from frameRows on must be empty. Frame 4 of 3 starts at row 3 * 33 = 99, so its
        // first row reads 99 and the other 32 read 0.
        EXPECT_EQ(row, y < frameRows ? firstRow + y : 0) << "frame row " << y;
    }
    SkRect box{};
    SkGetRegionBox(region.get(), &box);
    EXPECT_LE(box.bottom, frameHeight);
}

// Each tuple is frame count, frame number, first picture row and rows expected. Frame numbers of
// zero or less read the first frame. The largest int as frame number puts the first row far beyond
// the int range and must still give an empty region.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapekitFrameStripTest,
    testing::Values(std::tuple{4, 2, 25, 25}, std::tuple{3, 1, 0, 33}, std::tuple{3, 2, 33, 33},
                    std::tuple{3, 3, 66, 33}, std::tuple{0, 5, 0, 100}, std::tuple{-1, 3, 0, 100},
                    std::tuple{1, 1, 0, 100}, std::tuple{4, 0, 0, 25}, std::tuple{4, -2, 0, 25},
                    // Beyond the frame count: row 99 belongs to no frame but is in the
                    // picture; everything below it is transparent.
                    std::tuple{3, 4, 99, 1}, std::tuple{4, 5, 0, 0}, std::tuple{2, 2147483647, 0, 0}));

TEST(ShapekitPictureToRegion, FrameWithoutRowsGivesNull) {
    TestPicture picture(SK_FORMAT_RGB32, 4, 10);
    // 10 rows divided into 11 frames leave 0 rows per frame, which gives null, unlike a frame that
    // has rows but no opaque pixels.
    EXPECT_EQ(picture.Region(kMagenta, 11, 1), nullptr);
}

struct ToleranceCase {
    std::uint32_t transparent;
    std::uint32_t pixel;
    bool transparentPixel;
};

void PrintTo(const ToleranceCase& c, std::ostream* out) {
    *out << std::hex << "colour 0x" << c.transparent << " pixel 0x" << c.pixel;
}

class ShapekitToleranceTest : public testing::TestWithParam<ToleranceCase> {};

TEST_P(ShapekitToleranceTest, EachComponentMayLieUpTo16AboveTheTransparentColour) {
    const ToleranceCase& c = GetParam();
    TestPicture picture(SK_FORMAT_RGB32, 2, 1);
    const auto rgb = reference::FromColour(c.pixel);
    // The pixel under test sits at x = 1 because x = 0 is transparent whatever its colour. The
    // case holds a colour value, so it is taken apart and put together again in the stored order.
    picture.Set(1, 0, Raw32(rgb.red, rgb.green, rgb.blue));
    const RegionPtr region = picture.Region(c.transparent);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(SkGetRegionRectCount(region.get()), c.transparentPixel ? 0 : 1);
}

// A range from 100 ends at 116, so 117 and 99 are both opaque, tried in one component at a time.
// One component outside is enough: in the pixel 249, 255, 255 only red falls below its start of
// 250.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapekitToleranceTest,
    testing::Values(ToleranceCase{ColourOf(100, 100, 100), ColourOf(100, 100, 100), true},
                    ToleranceCase{ColourOf(100, 100, 100), ColourOf(116, 116, 116), true},
                    ToleranceCase{ColourOf(100, 100, 100), ColourOf(117, 100, 100), false},
                    ToleranceCase{ColourOf(100, 100, 100), ColourOf(100, 117, 100), false},
                    ToleranceCase{ColourOf(100, 100, 100), ColourOf(100, 100, 117), false},
                    ToleranceCase{ColourOf(100, 100, 100), ColourOf(99, 100, 100), false},
                    ToleranceCase{ColourOf(100, 100, 100), ColourOf(100, 99, 100), false},
                    ToleranceCase{ColourOf(100, 100, 100), ColourOf(100, 100, 99), false},
                    ToleranceCase{ColourOf(0, 0, 0), ColourOf(16, 0, 16), true},
                    // The upper end stops at 255 instead of wrapping round.
                    ToleranceCase{ColourOf(250, 245, 240), ColourOf(255, 255, 255), true},
                    ToleranceCase{ColourOf(250, 245, 240), ColourOf(249, 255, 255), false},
                    // The colour value's high byte is not part of the colour.
                    ToleranceCase{0xFF000000 | ColourOf(100, 100, 100), ColourOf(100, 100, 100), true}));

// 32 runs in each of 100 rows: two full batches of 2000 and a last one of 1200.
TEST(ShapekitPictureToRegion, MoreThan2000RunsGiveTheWholePicture) {
    TestPicture picture(SK_FORMAT_RGB32, 64, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A checkerboard whose corner is magenta already, so the forced corner removes no run.
            // Neighbouring rows are shifted by one pixel and cannot join into a band, which keeps
            // the count at 32 * 100 = 3200.
            picture.Set(x, y, (x + y) % 2 ? Raw32(0, 0, 0) : Raw32(255, 0, 255));
        }
    }
    const RegionPtr region = picture.Region(kMagenta);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(RegionMask(region.get(), 64, 100), ExpectedMask(picture, kMagenta, 0, 0));
    EXPECT_EQ(SkGetRegionRectCount(region.get()), 3200);
}

} // namespace

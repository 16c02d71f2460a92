#include "TestPicture.h"
#include "shapekit/shapekit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::uint32_t ColourOf(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red | green << 8 | blue << 16);
}

std::uint32_t Raw565(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red << 11 | green << 5 | blue);
}

std::uint32_t Raw555(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red << 10 | green << 5 | blue);
}

std::vector<std::uint32_t> Greys() {
    std::vector<std::uint32_t> greys;
    for (int i = 0; i < 256; ++i) {
        greys.push_back(ColourOf(i, i, i));
    }
    return greys;
}

std::vector<std::uint32_t> SixteenWithOneBrown() {
    std::vector<std::uint32_t> colours(16, ColourOf(0, 0, 255));
    colours[5] = ColourOf(100, 50, 20);
    colours[6] = ColourOf(117, 50, 20);
    return colours;
}

// inside lies inside the range that starts at the colour the format makes of the transparent colour; where
// the format cannot hold that colour, inside lies outside the range of the colour as given. outside lies
// outside both.
struct NormalisationCase {
    std::string name;
    int format;
    std::vector<std::uint32_t> palette;
    std::uint32_t transparent;
    std::uint32_t inside;
    std::uint32_t outside;
};

class ShapekitNormalisationTest : public testing::TestWithParam<NormalisationCase> {};

TEST_P(ShapekitNormalisationTest, RangeStartsAtTheNearestColourTheFormatHolds) {
    const NormalisationCase& c = GetParam();
    TestPicture picture(c.format, 3, 1, c.palette);
    picture.Set(0, 0, c.outside);
    picture.Set(1, 0, c.inside);
    picture.Set(2, 0, c.outside);
    const RegionPtr region = picture.Region(c.transparent);
    ASSERT_NE(region, nullptr);
    const std::vector<SkRect> rects = RegionRects(region.get());
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].left, 2);
    EXPECT_EQ(rects[0].right, 3);
    EXPECT_EQ(RegionMask(region.get(), 3, 1), ExpectedMask(picture, c.transparent, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapekitNormalisationTest,
    testing::Values(
        // RGB(13, 200, 77) becomes RGB(16, 199, 74) in 5-6-5 and RGB(16, 198, 74) in 5-5-5.
        NormalisationCase{
            "Rgb565", SK_FORMAT_RGB565, {}, ColourOf(13, 200, 77), Raw565(2, 49, 9), Raw565(4, 49, 9)},
        NormalisationCase{
            "Rgb555", SK_FORMAT_RGB555, {}, ColourOf(13, 200, 77), Raw555(2, 24, 9), Raw555(2, 24, 12)},
        // Every colour fits exactly: the range is the colour's own.
        NormalisationCase{"Rgb24", SK_FORMAT_RGB24, {}, ColourOf(13, 200, 77), 0x1DD85D, 0x0DC84C},
        NormalisationCase{"Rgb32", SK_FORMAT_RGB32, {}, ColourOf(13, 200, 77), 0xFF1DD85D, 0x0DC84C},
        NormalisationCase{"Indexed1",
                          SK_FORMAT_INDEXED1,
                          {ColourOf(0, 0, 0), ColourOf(255, 255, 255)},
                          ColourOf(200, 200, 200),
                          1,
                          0},
        NormalisationCase{"Indexed4", SK_FORMAT_INDEXED4, SixteenWithOneBrown(), ColourOf(90, 45, 30), 5, 6},
        // The nearest grey to RGB(13, 200, 77) is 97.
        NormalisationCase{"Indexed8", SK_FORMAT_INDEXED8, Greys(), ColourOf(13, 200, 77), 113, 96},
        // Entries past the three given are black, and black is nearest.
        NormalisationCase{"Indexed8ShortPalette",
                          SK_FORMAT_INDEXED8,
                          {ColourOf(200, 0, 0), ColourOf(0, 200, 0), ColourOf(0, 0, 200)},
                          ColourOf(5, 5, 5),
                          200,
                          0}),
    [](const testing::TestParamInfo<NormalisationCase>& info) { return info.param.name; });

} // namespace

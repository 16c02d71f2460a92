/*
 * Tests CopyBlock between bitmaps of the same and of different pixel formats. The clipping test
 * works out for each target pixel whether it should have been written and from where, then
 * compares the whole target. The other tests check the colours after conversion, into 32-bit and
 * into a 16-bit format.
 */
#include "shapekit/BlockCopy.h"

#include "shapekit/SystemAllocator.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace shapekit;

Palette Ramp(PixelFormat format) {
    std::uint32_t colours[256];
    for (std::uint32_t i = 0; i < 256; ++i) {
        // Entry 2, for example, is 0x02060A. Only as many entries as the format has are passed on.
        colours[i] = i * 0x010305;
    }
    return Palette(colours, PaletteEntries(format), PaletteEntries(format));
}

Bitmap Make(PixelFormat format, int width, int height, RowOrder order = RowOrder::TopDown) {
    return *Bitmap::Create(SystemAllocator::Instance(), format, width, height, Ramp(format), order);
}

// A colour every format holds exactly enough to tell pixels apart: the palette's own entries for indexed
// formats, multiples of 8 for the others.
Colour Distinct(PixelFormat format, int n) {
    if (PaletteEntries(format) > 0) {
        return Ramp(format).At(static_cast<std::uint32_t>(n % PaletteEntries(format)));
    }
    // Red repeats after 32 steps and green after 16, so n = 32 gives the same colour as n = 0, but
    // neighbouring pixels differ.
    return Colour(static_cast<std::uint8_t>(n * 8 % 256), static_cast<std::uint8_t>(n * 16 % 256), 248);
}

} // namespace

namespace shapekit {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the enum's namespace
// and not in the unnamed one.
void PrintTo(PixelFormat format, std::ostream* out) {
    *out << "format " << static_cast<int>(format);
}

} // namespace shapekit

namespace {

using ClipCase = std::tuple<int, int, int, int, int, int>; // x, y, width, height, sourceX, sourceY

class ShapekitCopyBlockClipTest : public testing::TestWithParam<std::tuple<PixelFormat, ClipCase>> {};

TEST_P(ShapekitCopyBlockClipTest, CopiesExactlyThePixelsInsideBothBitmaps) {
    const auto [format, clip] = GetParam();
    const auto [x, y, width, height, sourceX, sourceY] = clip;
    // The source is stored bottom-up and the target top-down, so a copy that mixed up the row
    // orders would show. Widths of 11 and 13 make the rows of 1-bit and 4-bit pixels end inside a
    // byte.
    Bitmap source = Make(format, 11, 5, RowOrder::BottomUp);
    for (int sy = 0; sy < 5; ++sy) {
        for (int sx = 0; sx < 11; ++sx) {
            source.SetPixel(sx, sy, Distinct(format, 1 + sx + 11 * sy));
        }
    }
    Bitmap target = Make(format, 13, 6);
    target.Fill(Distinct(format, 0));
    // Read back from the target, so the comparison holds whatever the format made of the fill
    // colour.
    const Colour untouched = target.PixelAt(0, 0);
    CopyBlock(target, x, y, width, height, source, sourceX, sourceY);
    for (int ty = 0; ty < 6; ++ty) {
        for (int tx = 0; tx < 13; ++tx) {
            // Worked out in 64 bits because the extreme cases overflow an int: x = 1 with width
            // 2147483647 already does. For the case {-3, -2, 100, 100, 0, 0}, target (0, 0) comes
            // from source (3, 2), and the copy ends before column 8 and row 3, where the source
            // runs out.
            const long long sx = 1LL * tx - x + sourceX;
            const long long sy = 1LL * ty - y + sourceY;
            const bool copied = tx >= x && 1LL * tx < 1LL * x + width && ty >= y &&
                                1LL * ty < 1LL * y + height && sx >= 0 && sx < 11 && sy >= 0 && sy < 5;
            const Colour expected =
                copied ? source.PixelAt(static_cast<int>(sx), static_cast<int>(sy)) : untouched;
            ASSERT_EQ(target.PixelAt(tx, ty), expected) << "target (" << tx << ", " << ty << ")";
        }
    }
}

// The cases run from a plain copy through blocks that cross an edge of either bitmap to ones that
// copy nothing. {0, 0, 3, 3, 10, 4} leaves just the source's last pixel, while a source column of
// 11, a negative width and the two cases with 2147483647 leave the target as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapekitCopyBlockClipTest,
    testing::Combine(testing::Values(PixelFormat::Indexed1, PixelFormat::Indexed4, PixelFormat::Indexed8,
                                     PixelFormat::Rgb565, PixelFormat::Rgb24, PixelFormat::Rgb32),
                     testing::Values(ClipCase{0, 0, 11, 5, 0, 0}, ClipCase{2, 1, 11, 5, 0, 0},
                                     ClipCase{3, 1, 5, 2, 1, 2}, ClipCase{-3, -2, 100, 100, 0, 0},
                                     ClipCase{0, 0, 100, 100, -4, -1}, ClipCase{8, 0, 8, 8, 0, 0},
                                     ClipCase{0, 0, 3, 3, 10, 4}, ClipCase{0, 0, 3, 3, 11, 0},
                                     ClipCase{0, 0, -3, 3, 0, 0},
                                     ClipCase{1, 0, 2147483647, 3, 0, 2147483647},
                                     ClipCase{-2147483647, 0, 5, 5, 2147483647, 0})));

// Every format converts into a 32-bit image as its own pixels read.
TEST(ShapekitBlockCopy, IntoA32BitImageEachPixelKeepsItsColour) {
    for (const PixelFormat format : {PixelFormat::Indexed1, PixelFormat::Indexed4, PixelFormat::Indexed8,
                                     PixelFormat::Rgb565, PixelFormat::Rgb555, PixelFormat::Rgb24}) {
        Bitmap source = Make(format, 9, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 9; ++x) {
                // Many of these colours do not fit the smaller formats, which is why the check
                // below compares with the source as read back and not with the colour set here.
                // The blue value wraps once: 8 * 2 * 17 = 272 becomes 16.
                source.SetPixel(x, y,
                                Colour(static_cast<std::uint8_t>(x * 29), static_cast<std::uint8_t>(y * 83),
                                       static_cast<std::uint8_t>(x * y * 17)));
            }
        }
        Bitmap image = Make(PixelFormat::Rgb32, 9, 3, RowOrder::BottomUp);
        CopyBlock(image, 0, 0, 9, 3, source, 0, 0);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 9; ++x) {
                ASSERT_EQ(image.PixelAt(x, y), source.PixelAt(x, y)) << "format " << static_cast<int>(format);
            }
        }
    }
}

TEST(ShapekitBlockCopy, IntoAnotherFormatEachPixelTakesTheNearestColour) {
    Bitmap source = Make(PixelFormat::Rgb24, 2, 1);
    source.SetPixel(0, 0, Colour(13, 200, 77));
    source.SetPixel(1, 0, Colour(255, 255, 255));
    Bitmap target = Make(PixelFormat::Rgb565, 2, 1);
    CopyBlock(target, 0, 0, 2, 1, source, 0, 0);
    // Red 13 lies between the 5-bit steps 8 and 16 and goes to 16, where cutting off the low bits
    // would give 8. Green 200 goes to 199, not 203, and blue 77 to 74, not 82.
    EXPECT_EQ(target.PixelAt(0, 0), Colour(16, 199, 74));
    EXPECT_EQ(target.PixelAt(1, 0), Colour(255, 255, 255));
}

} // namespace

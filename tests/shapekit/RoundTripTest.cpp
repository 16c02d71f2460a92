/*
 * Feeds random pictures of every format to the library and compares the resulting region, pixel by
 * pixel, with a mask computed by the plain reference code. One generator per seed draws format,
 * size, palette, pixels and frame choice, and the seed is printed with a failure. Pixels are drawn
 * only after the transparent colour has been mapped to its nearest stored value, because many of
 * them are placed around that value.
 */
#include "TestPicture.h"
#include "shapekit/shapekit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Channel widths of the formats that store colours, for moving a stored value a few steps per channel.
struct Channels {
    int redShift, greenShift, blueShift;
    int redBits, greenBits, blueBits;
};

// The default serves both the 24-bit and the 32-bit format, which share the same channel
// positions.
Channels ChannelsOf(int format) {
    switch (format) {
    case SK_FORMAT_RGB565:
        return {11, 5, 0, 5, 6, 5};
    case SK_FORMAT_RGB555:
        return {10, 5, 0, 5, 5, 5};
    default:
        return {16, 8, 0, 8, 8, 8};
    }
}

class RandomPictures {
public:
    explicit RandomPictures(unsigned seed) : random_(seed) {}

    // Both ends are included, so Between(0, 1) is an even coin toss.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Any length from one entry to the format's full range, so pixels may hold indexes beyond a
    // short palette.
    std::vector<std::uint32_t> Palette(int format) {
        std::vector<std::uint32_t> palette(
            static_cast<std::size_t>(Between(1, 1 << reference::BitsPerPixel(format))));
        for (auto& colour : palette) {
            colour = Colour();
        }
        return palette;
    }

    std::uint32_t Colour() { return static_cast<std::uint32_t>(Between(0, 0xFFFFFF)); }

    // Half of the pixels lie on or near the transparent colour, where the range's edges are.
    std::uint32_t Pixel(const TestPicture& picture, std::uint32_t nearTransparent) {
        const int format = picture.Format();
        if (reference::Indexed(format)) {
            // Neighbouring indexes need not have similar colours, so the indexed formats use the
            // exact transparent index instead of moving a few steps from it.
            return Between(0, 1)
                       ? nearTransparent
                       : static_cast<std::uint32_t>(Between(0, (1 << reference::BitsPerPixel(format)) - 1));
        }
        if (Between(0, 1)) {
            // The limits leave unused high bits at zero: bit 15 for 555 and the top byte for
            // 32-bit pixels.
            return static_cast<std::uint32_t>(Between(0, format == SK_FORMAT_RGB555   ? 0x7FFF
                                                         : format == SK_FORMAT_RGB565 ? 0xFFFF
                                                                                      : 0xFFFFFF));
        }
        const Channels c = ChannelsOf(format);
        // Distance between neighbouring green levels on the 0 to 255 scale: 8 for 555, 4 for 565
        // and 1 for 8-bit channels.
        const int step = 1 << (8 - c.greenBits);
        auto moved = [&](int shift, int bits) {
            const int level = static_cast<int>(nearTransparent >> shift & ((1u << bits) - 1));
            // Reaches from two levels below the transparent level to beyond the 16 steps that
            // still count as transparent. With step 1 that is -2 to 21, with step 8 it is -2 to 3.
            // Clamping keeps a moved level from spilling into the next channel.
            const int moved = std::clamp(level + Between(-2, 20 / step + 1), 0, (1 << bits) - 1);
            return static_cast<std::uint32_t>(moved) << shift;
        };
        return moved(c.redShift, c.redBits) | moved(c.greenShift, c.greenBits) |
               moved(c.blueShift, c.blueBits);
    }

private:
    std::mt19937 random_;
};

TEST(ShapekitPictureToRegion, RandomPicturesGiveTheirExpectedMask) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomPictures random(seed);
        const int format = random.Between(SK_FORMAT_INDEXED1, SK_FORMAT_RGB32);
        const int width = random.Between(1, 70);
        const int height = random.Between(1, 70);
        TestPicture picture(format, width, height,
                            reference::Indexed(format) ? random.Palette(format)
                                                       : std::vector<std::uint32_t>{});
        const std::uint32_t transparent = random.Colour();
        // The tolerance range starts at the stored form of the colour, not at the colour asked
        // for, so the edge pixels have to be built around this value.
        const std::uint32_t nearTransparent =
            reference::Nearest(format, reference::FromColour(transparent), picture.Palette());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.Set(x, y, random.Pixel(picture, nearTransparent));
            }
        }
        // Goes past the valid values on both sides: counts below 1 mean the whole picture, and
        // frame numbers may be zero, negative or beyond the last frame.
        const int frameCount = random.Between(-1, 4);
        const int frameNumber = random.Between(-1, 5);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": format " << format << ", " << width << " x "
                                        << height << ", frame " << frameNumber << " of " << frameCount);
        const int frameHeight = frameCount > 0 ? height / frameCount : height;
        const RegionPtr region = picture.Region(transparent, frameCount, frameNumber);
        // Happens when there are more frames than rows, such as 3 / 4 = 0; no region is expected
        // then, and the next seed follows.
        if (frameHeight == 0) {
            EXPECT_EQ(region, nullptr);
            continue;
        }
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(RegionMask(region.get(), width, frameHeight),
                  ExpectedMask(picture, transparent, frameCount, frameNumber));
    }
}

} // namespace

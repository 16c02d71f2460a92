/*
 * Checks that OpaqueBits sets bit i when pixel i has a component outside the range that starts at
 * low and ends 16 above it, capped at 255. A plain pixel-by-pixel calculation builds the expected
 * word, which is compared for each run length from 0 to 64 and each of four low colours.
 */
#include "shapekit/ColourRange.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace shapekit;

// Pixels whose components sit on and just beside both ends, in every run length the vector path and the
// one-by-one path split between.
TEST(ShapekitColourRange, SetsTheBitsOfPixelsOutsideItsEndsInAnyNumberOfPixels) {
    std::mt19937 random(11);
    const Colour lows[] = {Colour(100, 100, 100), Colour(0, 0, 0), Colour(250, 245, 239),
                           Colour(13, 200, 77)};
    for (const Colour low : lows) {
        const ColourRange range(low, Colour(16, 16, 16));
        // From 100 this picks among 99, 100, 108, 116, 117 and a random byte; the clamp turns 0 -
        // 1 into 0 and 250 + 17 into 255.
        auto near = [&](int from) {
            const int choices[] = {from - 1,  from,      from + 8,
                                   from + 16, from + 17, static_cast<int>(random() % 256)};
            return static_cast<std::uint32_t>(std::clamp(choices[random() % 6], 0, 255));
        };
        for (int count = 0; count <= 64; ++count) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count));
            std::uint64_t expected = 0;
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const std::uint32_t red = near(low.Red());
                const std::uint32_t green = near(low.Green());
                const std::uint32_t blue = near(low.Blue());
                // The top byte is random while expected ignores it, so a result that depended on
                // it would fail.
                pixels[i] = (random() & 0xFF000000) | red << 16 | green << 8 | blue;
                auto inside = [](std::uint32_t value, int from) {
                    return static_cast<int>(value) >= from &&
                           static_cast<int>(value) <= std::min(from + 16, 255);
                };
                const bool opaque =
                    !(inside(red, low.Red()) && inside(green, low.Green()) && inside(blue, low.Blue()));
                expected |= std::uint64_t{opaque} << i;
            }
            ASSERT_EQ(range.OpaqueBits(pixels.data(), count), expected) << count << " pixels";
        }
    }
}

} // namespace

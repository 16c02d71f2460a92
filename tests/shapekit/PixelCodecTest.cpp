/*
 * Checks how PixelCodec turns colours into stored values and back, and how Palette picks an entry.
 * The 16-bit formats are tested exhaustively: all raw values are decoded to learn which channel
 * values exist, and encoding must then land on one of the closest. Indexed formats are tested
 * through Read and Write on a packed row, where several pixels can share a byte.
 */
#include "shapekit/PixelCodec.h"

#include "shapekit/Palette.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using namespace shapekit;

// Encoding a colour must give the stored value whose decoded colour lies closest, channel by channel; checked
// against every channel value that the stored values of the 16-bit formats decode to.
TEST(ShapekitPixelCodec, SixteenBitFormatsStoreTheNearestColourTheyHold) {
    const Palette none;
    using Channel = std::uint8_t (Colour::*)() const;
    for (const PixelFormat format : {PixelFormat::Rgb565, PixelFormat::Rgb555}) {
        const PixelCodec codec(format, none);
        for (const Channel channel : {&Colour::Red, &Colour::Green, &Colour::Blue}) {
            // Collects the channel values that the format can produce by decoding all 65536 raw
            // values, so the test needs no formula of its own for widening.
            std::set<int> held;
            for (std::uint32_t raw = 0; raw < 0x10000; ++raw) {
                held.insert((codec.Decode(raw).*channel)());
            }
            for (int value = 0; value < 256; ++value) {
                const auto v = static_cast<std::uint8_t>(value);
                const Colour wanted = channel == &Colour::Red     ? Colour(v, 0, 0)
                                      : channel == &Colour::Green ? Colour(0, v, 0)
                                                                  : Colour(0, 0, v);
                const int got = (codec.Decode(codec.Encode(wanted)).*channel)();
                // 255 is the greatest distance two channel values can have, so the first candidate
                // can only keep or lower it.
                int best = 255;
                for (const int candidate : held) {
                    best = std::min(best, std::abs(candidate - value));
                }
                // Distances are compared, not values, so that either neighbour is accepted when a
                // value lies halfway between two.
                EXPECT_EQ(std::abs(got - value), best) << "value " << value;
            }
        }
    }
}

TEST(ShapekitPixelCodec, SixteenBitChannelsWidenToTheFullRange) {
    const Palette none;
    EXPECT_EQ(PixelCodec(PixelFormat::Rgb565, none).Decode(0xFFFF), Colour(255, 255, 255));
    EXPECT_EQ(PixelCodec(PixelFormat::Rgb555, none).Decode(0x7FFF), Colour(255, 255, 255));
    EXPECT_EQ(PixelCodec(PixelFormat::Rgb565, none).Decode(0x0000), Colour(0, 0, 0));
    EXPECT_EQ(PixelCodec(PixelFormat::Rgb555, none).Decode(0x8000), Colour(0, 0, 0)) << "bit 15 is unused";
    // The green value 49 is binary 110001 and widens to 11000111, which is 199: its top two bits
    // are repeated below it. Scaling by 255 / 63 would round to 198 instead.
    EXPECT_EQ(PixelCodec(PixelFormat::Rgb565, none).Decode(2 << 11 | 49 << 5 | 9), Colour(16, 199, 74));
}

TEST(ShapekitPixelCodec, EveryStoredValueSurvivesDecodingAndEncoding) {
    const Palette none;
    for (const PixelFormat format : {PixelFormat::Rgb565, PixelFormat::Rgb555}) {
        const PixelCodec codec(format, none);
        // For 5-5-5 the loop stops before bit 15. That bit is dropped in decoding, so 0x8000
        // decodes to the same black as 0 and could not come back as itself.
        for (std::uint32_t raw = 0; raw < (format == PixelFormat::Rgb565 ? 0x10000u : 0x8000u); ++raw) {
            ASSERT_EQ(codec.Encode(codec.Decode(raw)), raw);
        }
    }
}

TEST(ShapekitPalette, NearestEntryTakesTheLowestIndexOnATie) {
    // Red is in the low byte, so entry 1 is pure red. Black stands at 0 and 2 and again in the
    // entries from 4 on that are not given, and a near-black colour must find index 0.
    const std::uint32_t colours[] = {0x000000, 0x0000FF, 0x000000, 0xFFFFFF};
    const Palette palette(colours, 4, 16);
    EXPECT_EQ(palette.NearestIndex(Colour(10, 0, 0)), 0u);
    EXPECT_EQ(palette.NearestIndex(Colour(200, 0, 10)), 1u);
    EXPECT_EQ(palette.NearestIndex(Colour(200, 200, 200)), 3u);
    EXPECT_EQ(palette.At(9), Colour(0, 0, 0)) << "entries not given are black";
}

// Sub-byte pixels sit in their own bits: writing one leaves its neighbours alone.
TEST(ShapekitPixelCodec, IndexedPixelsKeepTheirNeighbours) {
    const Palette palette;
    for (const PixelFormat format : {PixelFormat::Indexed1, PixelFormat::Indexed4}) {
        const PixelCodec codec(format, palette);
        const std::uint32_t top = format == PixelFormat::Indexed1 ? 1 : 15;
        // The row starts zeroed. Eight pixels fill one byte at one bit each and all four bytes at
        // four bits each.
        std::vector<std::byte> row(4);
        for (int x = 0; x < 8; ++x) {
            codec.Write(row.data(), x, x % 3 == 0 ? top : 0);
        }
        // Pixels 0, 3 and 6 are set at this point. Setting 4 and clearing 3 must leave 0, 4 and 6;
        // the clearing shows that a write replaces the old bits and does not merely add to them.
        codec.Write(row.data(), 4, top);
        codec.Write(row.data(), 3, 0);
        for (int x = 0; x < 8; ++x) {
            const bool set = (x % 3 == 0 && x != 3) || x == 4;
            EXPECT_EQ(codec.Read(row.data(), x), set ? top : 0) << "x " << x;
        }
    }
}

} // namespace

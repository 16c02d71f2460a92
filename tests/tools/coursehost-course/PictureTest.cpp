/*
 * Tests the unpacking of zlib streams and the reading, writing and fitting of pictures. The
 * reference data does not come from the code under test: zlib packs the bytes and computes the
 * checksums, and Png filters rows and joins chunks into a complete file. Decoded turns such bytes
 * into a Picture, whose pixels are compared as 32-bit values with alpha in the top byte, then red,
 * green and blue. The BMP test instead sends a picture through the project's own writer and back.
 */
#include "tools/coursehost-course/Picture.h"

#include "tools/coursehost-course/Inflate.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace coursetool::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Compressed(const Bytes& data, int level) {
    // compressBound gives the largest size the packed data can have. compress2 takes the variable
    // as the room available and overwrites it with the length used, to which the buffer is then
    // cut.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes packed(size);
    EXPECT_EQ(compress2(packed.data(), &size, data.data(), static_cast<uLong>(data.size()), level), Z_OK);
    packed.resize(size);
    return packed;
}

// Runs of repeated bytes among pseudo-random ones: literals, short and far matches alike.
Bytes Sample(size_t size) {
    Bytes data;
    // A fixed start value gives the same bytes on each run, and the unsigned arithmetic wraps
    // around by definition.
    std::uint32_t state = 12345;
    while (data.size() < size) {
        state = state * 1103515245 + 12345;
        const std::uint8_t byte = static_cast<std::uint8_t>(state >> 16);
        // About one draw in three adds a run of 0 to 299 equal bytes, the others a single byte. A
        // run of 0 adds nothing and the loop simply draws again.
        data.insert(data.end(), (state >> 8) % 3 == 0 ? (state >> 4) % 300 : 1, byte);
    }
    // The last run may go past the requested size, so the excess is cut off.
    data.resize(size);
    return data;
}

TEST(InflateTest, UnpacksWhatZlibPackedAtEveryLevel) {
    const Bytes data = Sample(200000);
    // Level 0 stores the data without compressing it, which covers a block type the higher levels
    // may never produce here. The output limit equals the data's size, so reaching the limit
    // exactly must be allowed.
    for (const int level : {0, 1, 6, 9})
        EXPECT_EQ(Inflate::Zlib(Compressed(data, level), data.size()), data) << "level " << level;
}

TEST(InflateTest, RefusesAWrongChecksumATruncatedStreamAndTooMuchOutput) {
    const Bytes data = Sample(5000);
    Bytes packed = Compressed(data, 9);
    // The stream itself is whole, but the limit is one byte too small for its content.
    EXPECT_FALSE(Inflate::Zlib(packed, data.size() - 1));
    // A zlib stream ends with a checksum of four bytes; dropping five also removes the last byte
    // of the compressed data.
    EXPECT_FALSE(Inflate::Zlib(Bytes(packed.begin(), packed.end() - 5), data.size()));
    // One flipped bit in the stored checksum, while the packed data still unpacks to the right
    // bytes.
    packed.back() ^= 1;
    EXPECT_FALSE(Inflate::Zlib(packed, data.size()));
}

void Chunk(Bytes& png, const char* type, const Bytes& data) {
    // PNG stores its numbers with the highest byte first.
    const auto put32 = [&png](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    // The length counts the data alone, while the checksum at the end covers the four type letters
    // as well.
    put32(static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    put32(static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A PNG of rows already packed at the colour type's depth, each row filtered by the filter of its number
// (0 none, 1 sub, 2 up, 3 average, 4 Paeth) the way an encoder would.
Bytes Png(int width, const std::vector<Bytes>& rows, int depth, int colourType, size_t step,
          const Bytes& palette, const Bytes& alphas) {
    Bytes filtered;
    // The row above the first one counts as all zeros in the PNG format.
    Bytes previous(rows.front().size(), 0);
    for (size_t y = 0; y < rows.size(); ++y) {
        const Bytes& row = rows[y];
        // A picture needs at least five rows to go through all the filters.
        const int filter = static_cast<int>(y % 5);
        filtered.push_back(static_cast<std::uint8_t>(filter));
        for (size_t i = 0; i < row.size(); ++i) {
            // step is the distance in bytes to the same byte of the pixel on the left, and 1 where
            // pixels are smaller than a byte. Left of the first pixel the value is 0.
            const int left = i >= step ? row[i - step] : 0;
            const int up = previous[i];
            const int upLeft = i >= step ? previous[i - step] : 0;
            const int estimate = left + up - upLeft;
            // Ties go to left first, then up, then upLeft. A decoder has to choose in the same
            // order or its rows come out wrong.
            const int paeth = std::abs(estimate - left) <= std::abs(estimate - up) &&
                                      std::abs(estimate - left) <= std::abs(estimate - upLeft)
                                  ? left
                              : std::abs(estimate - up) <= std::abs(estimate - upLeft) ? up
                                                                                       : upLeft;
            const int predicted[] = {0, left, up, (left + up) / 2, paeth};
            // The difference is kept modulo 256: a byte 5 predicted as 10 is stored as 251, and
            // adding 10 again gives 5.
            filtered.push_back(static_cast<std::uint8_t>(row[i] - predicted[filter]));
        }
        // Predictions use the original bytes of the row above, not the filtered ones.
        previous = row;
    }
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(rows.size());
    Chunk(png, "IHDR",
          {static_cast<std::uint8_t>(w >> 24), static_cast<std::uint8_t>(w >> 16),
           static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w),
           static_cast<std::uint8_t>(h >> 24), static_cast<std::uint8_t>(h >> 16),
           static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(depth),
           static_cast<std::uint8_t>(colourType), 0, 0, 0});
    // The format wants the palette before the transparency, and both before the picture data.
    if (!palette.empty())
        Chunk(png, "PLTE", palette);
    if (!alphas.empty())
        Chunk(png, "tRNS", alphas);
    const Bytes packed = Compressed(filtered, 9);
    // Split across two IDAT chunks, as encoders do for large pictures.
    Chunk(png, "IDAT",
          Bytes(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2)));
    // Neither half is a complete zlib stream, so the decoder must join them before unpacking.
    Chunk(png, "IDAT", Bytes(packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2), packed.end()));
    Chunk(png, "IEND", {});
    return png;
}

Picture Decoded(const Bytes& bytes) {
    std::string problem;
    const std::optional<Picture> picture = Picture::Decode(bytes, problem);
    EXPECT_TRUE(picture) << problem;
    // An empty picture lets the caller's comparisons fail normally instead of dereferencing an
    // empty optional.
    return picture.value_or(Picture{});
}

TEST(PictureTest, ReadsATrueColourPngThroughEveryFilter) {
    std::vector<Bytes> rows;
    std::vector<std::uint32_t> expected;
    // Ten rows use each of the five filters twice. Some values pass 255 and wrap: at x 6 and y 9
    // red is 321, stored as 65.
    for (int y = 0; y < 10; ++y) {
        Bytes row;
        for (int x = 0; x < 7; ++x) {
            const auto r = static_cast<std::uint8_t>(x * 37 + y * 11);
            const auto g = static_cast<std::uint8_t>(x * y * 5);
            const auto b = static_cast<std::uint8_t>(255 - y * 20);
            row.insert(row.end(), {r, g, b});
            expected.push_back(0xFF000000u | (r << 16) | (g << 8) | b);
        }
        rows.push_back(row);
    }
    const Picture picture = Decoded(Png(7, rows, 8, 2, 3, {}, {}));
    EXPECT_EQ(picture.Width, 7);
    EXPECT_EQ(picture.Height, 10);
    EXPECT_EQ(picture.Pixels, expected);
}

TEST(PictureTest, ReadsAPalettePngOfFourBitsWithItsTransparency) {
    // Two rows of three pixels: indexes 0 1 2 / 2 1 0, packed two a byte, the last half byte unused.
    const std::vector<Bytes> rows = {{0x01, 0x20}, {0x21, 0x00}};
    // Three colours but one alpha: index 0 gets 128, which is 0x80, and the indexes without an
    // entry stay opaque.
    const Bytes palette = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    const Picture picture = Decoded(Png(3, rows, 4, 3, 1, palette, {128}));
    EXPECT_EQ(picture.Pixels, (std::vector<std::uint32_t>{0x80FF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0000FF,
                                                          0xFF00FF00, 0x80FF0000}));
}

TEST(PictureTest, ASixteenBitGreyPngKeepsTheHighBytes) {
    // Two grey values, 0x1234 and 0xABCD; the high byte of each goes into red, green and blue.
    const std::vector<Bytes> rows = {{0x12, 0x34, 0xAB, 0xCD}};
    EXPECT_EQ(Decoded(Png(2, rows, 16, 0, 2, {}, {})).Pixels,
              (std::vector<std::uint32_t>{0xFF121212, 0xFFABABAB}));
}

TEST(PictureTest, AnInterlacedPngIsRefusedWithWhatToDo) {
    Bytes png = Png(1, {{1, 2, 3}}, 8, 2, 3, {}, {});
    // The offset skips 8 bytes of signature, 8 of chunk length and type, and the 12 header bytes
    // before the flag. The chunk's checksum is not renewed, yet the interlacing is what must be
    // reported.
    png[8 + 8 + 12] = 1; // the interlace byte of IHDR
    std::string problem;
    EXPECT_FALSE(Picture::Decode(png, problem));
    EXPECT_EQ(problem, "the PNG picture is interlaced: save it without interlacing");
}

TEST(PictureTest, ABmpReadsBackAsWrittenOverWhite) {
    // Transparent pixels are blended with white: alpha 0 gives pure white, and black at alpha 0x80
    // leaves 255 - 128 = 127, which is 0x7F in each channel.
    const Picture picture{3, 2, {0xFF102030, 0xFF405060, 0xFF708090, 0x00000000, 0xFFFFFFFF, 0x80000000}};
    const Picture read = Decoded(picture.Bmp());
    EXPECT_EQ(read.Width, 3);
    EXPECT_EQ(read.Height, 2);
    EXPECT_EQ(read.Pixels, (std::vector<std::uint32_t>{0xFF102030, 0xFF405060, 0xFF708090, 0xFFFFFFFF,
                                                       0xFFFFFFFF, 0xFF7F7F7F}));
}

TEST(PictureTest, AWidePictureFitsItsFrameCentredBetweenWhiteBands) {
    // The width allows a scale of 200/400 and the height 150/100; the smaller one, a half, is
    // taken so that nothing is cut off.
    const Picture wide{400, 100, std::vector<std::uint32_t>(40000, 0xFF204080)};
    const Picture fitted = wide.FittedInto(200, 150);
    ASSERT_EQ(fitted.Pixels.size(), 200u * 150u);
    // 400 x 100 at half size is 200 x 50, from row 50 to row 99.
    EXPECT_EQ(fitted.Pixels[49 * 200 + 100], 0xFFFFFFFF);
    // Pixels are indexed as row times width plus column, so these two are the first and the last
    // pixel of the scaled picture.
    EXPECT_EQ(fitted.Pixels[50 * 200 + 0], 0xFF204080);
    EXPECT_EQ(fitted.Pixels[99 * 200 + 199], 0xFF204080);
    EXPECT_EQ(fitted.Pixels[100 * 200 + 100], 0xFFFFFFFF);
}

} // namespace
} // namespace coursetool::test

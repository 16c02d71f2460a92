/*
 * Decodes PCX files built in memory by PcxWriter and compares the pixels with opaque ARGB values.
 * The layouts read are eight-bit indexed, three-plane direct colour, one-bit black and white, and
 * four one-bit planes. The other tests alter a good file one property at a time, or vary its size,
 * to see what Decode refuses. Palette and PaletteColour share one formula, so a change to either
 * must be made in both.
 */
#include "platform/common/PcxReader.h"

#include "tests/platform/common/PcxWriter.h"

#include <gtest/gtest.h>

using platform::common::PcxImage;
using platform::common::PcxReader;

namespace {

// Alpha is the top byte and always 0xFF. The channels are widened before the shift, so that red
// cannot run into the sign bit of an int.
constexpr std::uint32_t Argb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
}

// Three bytes an entry: red, green, blue. The casts keep the low eight bits, so entry 197 is 591
// and 1379 cut down to 79 and 99, with green 58 between them.
std::vector<std::uint8_t> Palette(size_t colours) {
    std::vector<std::uint8_t> palette;
    for (size_t i = 0; i < colours; ++i) {
        palette.push_back(static_cast<std::uint8_t>(i * 3));
        palette.push_back(static_cast<std::uint8_t>(255 - i));
        palette.push_back(static_cast<std::uint8_t>(i * 7));
    }
    return palette;
}

std::uint32_t PaletteColour(size_t index) {
    return Argb(static_cast<std::uint8_t>(index * 3), static_cast<std::uint8_t>(255 - index),
                static_cast<std::uint8_t>(index * 7));
}

TEST(PcxReaderTest, EightBitPictureTakesTheClosingPalette) {
    // 3 x 2 with an even line length, so each line carries one padding byte; 0xC5 needs a run marker.
    const PcxWriter::Layout layout{3, 2, 8, 1, 4};
    // Eight bytes for six pixels: the zero that closes each line is padding and must not show up
    // among the expected pixels.
    const std::vector<std::uint8_t> lines{0x01, 0xC5, 0xC5, 0, 0x07, 0x07, 0x07, 0};
    const auto file = PcxWriter::Write(layout, lines, {}, Palette(256));

    const std::optional<PcxImage> image = PcxReader::Decode(file);

    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->pixels,
              (std::vector<std::uint32_t>{PaletteColour(1), PaletteColour(0xC5), PaletteColour(0xC5),
                                          PaletteColour(7), PaletteColour(7), PaletteColour(7)}));
}

TEST(PcxReaderTest, ThreePlanesAreDirectColour) {
    const PcxWriter::Layout layout{2, 1, 8, 3, 2};
    // A scan line holds its planes one after the other: red 10 20, green 30 40, blue 50 60. Pixel
    // 0 takes the first byte of each, giving 10, 30, 50.
    const std::vector<std::uint8_t> lines{10, 20, 30, 40, 50, 60};
    const std::optional<PcxImage> image = PcxReader::Decode(PcxWriter::Write(layout, lines));

    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{Argb(10, 30, 50), Argb(20, 40, 60)}));
}

TEST(PcxReaderTest, OneBitPictureIsBlackAndWhite) {
    const PcxWriter::Layout layout{10, 1, 1, 1, 2};
    // The highest bit is the leftmost pixel and a set bit is white. Ten pixels need two bytes, so
    // pixel 9 is the second bit of the second byte and the six bits after it are unused.
    const std::vector<std::uint8_t> lines{0b1010'0000, 0b0100'0000};
    const std::optional<PcxImage> image = PcxReader::Decode(PcxWriter::Write(layout, lines));

    ASSERT_TRUE(image);
    const std::uint32_t w = Argb(255, 255, 255);
    const std::uint32_t b = Argb(0, 0, 0);
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{w, b, w, b, b, b, b, b, b, w}));
}

TEST(PcxReaderTest, FourPlanesOfOneBitIndexTheHeaderPalette) {
    // Pixel 0 has bits in planes 0 and 2 (index 5), pixel 1 only in plane 3 (index 8).
    const PcxWriter::Layout layout{2, 1, 1, 4, 2};
    // Two bytes for each plane, plane 0 first. Plane p adds 1 << p to the index: pixel 0 gets 1 +
    // 4 = 5, and pixel 1, the 0x40 bit, gets 8.
    const std::vector<std::uint8_t> lines{0b1000'0000, 0, 0, 0, 0b1000'0000, 0, 0b0100'0000, 0};
    const std::optional<PcxImage> image = PcxReader::Decode(PcxWriter::Write(layout, lines, Palette(16)));

    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{PaletteColour(5), PaletteColour(8)}));
}

TEST(PcxReaderTest, MalformedFilesGiveNothing) {
    const PcxWriter::Layout layout{4, 4, 8, 1, 4};
    const std::vector<std::uint8_t> lines(16, 0x42);
    const std::vector<std::uint8_t> good = PcxWriter::Write(layout, lines);
    // The unchanged file must decode first; otherwise the refusals below would prove nothing about
    // the changes made to it.
    ASSERT_TRUE(PcxReader::Decode(good));

    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
    };
    std::vector<Case> cases;
    // The header is 128 bytes long, so not one scan line follows.
    cases.push_back({"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 128)});
    cases.push_back({"truncated data", std::vector<std::uint8_t>(good.begin(), good.end() - 1)});
    cases.push_back({"run marker without value", [&] {
                         std::vector<std::uint8_t> file(good.begin(), good.begin() + 128);
                         // The two top bits mark a run and the other six give its length: 0xC4
                         // announces four pixels, but the file ends before their value.
                         file.push_back(0xC4);
                         return file;
                     }()});
    cases.push_back({"line shorter than the width", [&] {
                         std::vector<std::uint8_t> file = good;
                         // Byte 66 is the low byte of the line length: three bytes cannot hold
                         // four pixels of eight bits.
                         file[66] = 3;
                         return file;
                     }()});
    cases.push_back({"right edge before left edge", [&] {
                         std::vector<std::uint8_t> file = good;
                         // Byte 4 is the low byte of the left edge. At 9 it lies beyond the right
                         // edge of a picture four pixels wide.
                         file[4] = 9;
                         return file;
                     }()});
    cases.push_back({"two planes of eight bits", [&] {
                         std::vector<std::uint8_t> file = good;
                         // Byte 65 is the number of planes.
                         file[65] = 2;
                         return file;
                     }()});
    cases.push_back({"huge size", [&] {
                         std::vector<std::uint8_t> file = good;
                         // Bytes 8 to 11 hold the right and bottom edges, now both 65535; bytes 66
                         // and 67 raise the line length to 65535 as well.
                         file[8] = file[9] = file[10] = file[11] = 0xFF;
                         file[66] = file[67] = 0xFF;
                         return file;
                     }()});
    // A PCX file starts with 0x0A, so 0x0B fails at the first byte.
    cases.push_back({"not a PCX file", std::vector<std::uint8_t>(200, 0x0B)});
    for (const Case& test : cases)
        EXPECT_FALSE(PcxReader::Decode(test.file)) << test.what;
}

} // namespace

namespace {

// A picture a course may hold is shown at four bytes a pixel: more than 4096 x 4096 pixels is refused before
// anything is decoded, however small the file.
TEST(PcxReaderTest, PicturesOfMoreThan4096By4096PixelsAreRefused) {
    // The limit is on the area, not on a side: 16384 x 1024 is exactly 4096 x 4096 = 16777216 and
    // is read, while 8192 x 2049 is 8192 pixels over.
    const struct {
        int Width;
        int Height;
        bool Read;
    } sizes[] = {{4096, 4096, true}, {4097, 4096, false}, {8192, 2049, false}, {16384, 1024, true}};
    for (const auto& size : sizes) {
        // One bit a pixel keeps the files small. The division rounds up to whole bytes: 4097
        // pixels take 513.
        const PcxWriter::Layout layout{size.Width, size.Height, 1, 1, (size.Width + 7) / 8};
        const std::vector<std::uint8_t> lines(static_cast<size_t>(layout.bytesPerLine) * size.Height, 0);
        EXPECT_EQ(PcxReader::Decode(PcxWriter::Write(layout, lines)).has_value(), size.Read)
            << size.Width << " x " << size.Height;
    }
}

} // namespace

// Checklist:
// - Recognises: the PCX signature
// - Decode: run-length encoded PCX in 1, 2, 4 or 8 bits per pixel and up to four planes, with every length
// checked

#include "platform/common/PcxReader.h"

#include <cstddef>

namespace platform::common {

namespace {

constexpr size_t kHeaderSize = 128;
constexpr uint8_t kManufacturer = 0x0A;
constexpr size_t kHeaderPaletteOffset = 16;
constexpr uint8_t kVgaPaletteMarker = 0x0C;
constexpr size_t kVgaPaletteSize = 768;
constexpr int kMaxSide = 16384;
// At most 4096 x 4096 pixels, 64 MB as the picture is shown: a course's picture is never larger, and a
// hostile one costs no more.
constexpr size_t kMaxPixels = size_t{1} << 24;
// A run of the encoding is two bytes giving at most 63, so no file decodes to more than this many bytes per
// byte.
constexpr size_t kMaxExpansion = 32;

// ReadHeader hands one out only after its sizes and layout have passed the checks that
// ReadScanLines and Assemble rely on.
struct Header {
    int bitsPerPixel = 0;
    int planes = 0;
    int bytesPerLine = 0;
    int width = 0;
    int height = 0;
    bool encoded = true;
};

// Reads a 16-bit number, low byte first; the caller must know that offset + 1 lies inside the
// file.
int Word(std::span<const uint8_t> file, size_t offset) {
    return file[offset] | (file[offset + 1] << 8);
}

uint32_t Opaque(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 0xFF) {
    return uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}

bool SupportedLayout(int bitsPerPixel, int planes) {
    if (bitsPerPixel == 8)
        return planes == 1 || planes == 3 || planes == 4;
    // Indexed layouts may use at most 4 bits over all planes, which keeps a pixel's index below 16
    // and so inside the header palette.
    if (bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4)
        return planes >= 1 && bitsPerPixel * planes <= 4;
    return false;
}

std::optional<Header> ReadHeader(std::span<const uint8_t> file) {
    // This also proves that the 128 header bytes are there, so the fixed offsets below need no
    // checks of their own.
    if (!PcxReader::Recognises(file))
        return std::nullopt;
    Header header;
    header.encoded = file[2] == 1;
    header.bitsPerPixel = file[3];
    header.planes = file[65];
    header.bytesPerLine = Word(file, 66);
    const int xMin = Word(file, 4);
    const int yMin = Word(file, 6);
    const int xMax = Word(file, 8);
    const int yMax = Word(file, 10);
    if (xMax < xMin || yMax < yMin)
        return std::nullopt;
    // Both corners belong to the picture: xMin 0 and xMax 319 give a width of 320.
    header.width = xMax - xMin + 1;
    header.height = yMax - yMin + 1;
    if (header.width > kMaxSide || header.height > kMaxSide ||
        static_cast<size_t>(header.width) * static_cast<size_t>(header.height) > kMaxPixels)
        return std::nullopt;
    if (!SupportedLayout(header.bitsPerPixel, header.planes))
        return std::nullopt;
    // The bytes a row needs in one plane, rounded up: 10 pixels of 1 bit need (10 + 7) / 8 = 2.
    // With fewer, Assemble would read beyond the row; extra bytes are padding that it never looks
    // at.
    const int neededBytes = (header.width * header.bitsPerPixel + 7) / 8;
    if (header.bytesPerLine < neededBytes)
        return std::nullopt;
    return header;
}

// The scan lines of every plane, one after another, as the file stores them.
std::optional<std::vector<uint8_t>> ReadScanLines(std::span<const uint8_t> file, const Header& header) {
    // The checked header limits this to 65535 * 4 * 16384, which fits in 32 bits, so the product
    // cannot wrap.
    const size_t total = static_cast<size_t>(header.bytesPerLine) * static_cast<size_t>(header.planes) *
                         static_cast<size_t>(header.height);
    const std::span<const uint8_t> data = file.subspan(kHeaderSize);
    // The header's sizes are not trusted for an allocation the file could never fill.
    if (total > data.size() * kMaxExpansion)
        return std::nullopt;
    if (!header.encoded) {
        if (data.size() < total)
            return std::nullopt;
        return std::vector<uint8_t>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(total));
    }
    std::vector<uint8_t> lines;
    lines.reserve(total);
    size_t at = 0;
    while (lines.size() < total) {
        if (at >= data.size())
            return std::nullopt;
        const uint8_t byte = data[at++];
        size_t count = 1;
        uint8_t value = byte;
        // Two set top bits mark a run: the low six bits are the count and the next byte is the
        // value, so C5 07 stands for five bytes of 07. A count of 0 adds nothing but still uses up
        // two bytes, so the loop always moves on through the data.
        if ((byte & 0xC0) == 0xC0) {
            if (at >= data.size())
                return std::nullopt;
            count = byte & 0x3F;
            value = data[at++];
        }
        // A run may cross the end of a row or plane, but what goes beyond the last row is cut off,
        // so the result holds exactly total bytes.
        const size_t room = total - lines.size();
        lines.insert(lines.end(), count < room ? count : room, value);
    }
    return lines;
}

std::vector<uint32_t> HeaderPalette(std::span<const uint8_t> file) {
    std::vector<uint32_t> palette(16);
    for (size_t i = 0; i < palette.size(); ++i) {
        // The 16 entries of three bytes take up offsets 16 to 63, within the header.
        const size_t at = kHeaderPaletteOffset + 3 * i;
        palette[i] = Opaque(file[at], file[at + 1], file[at + 2]);
    }
    return palette;
}

// The 256 colours after the marker byte at the end of the file; a grey ramp when the file has none.
std::vector<uint32_t> VgaPalette(std::span<const uint8_t> file) {
    std::vector<uint32_t> palette(256);
    // The marker is the 769th byte from the end. The size test comes first so that the index
    // cannot go below zero and the palette cannot overlap the header.
    const bool present = file.size() >= kHeaderSize + kVgaPaletteSize + 1 &&
                         file[file.size() - kVgaPaletteSize - 1] == kVgaPaletteMarker;
    for (size_t i = 0; i < palette.size(); ++i) {
        if (!present) {
            const auto grey = static_cast<uint8_t>(i);
            palette[i] = Opaque(grey, grey, grey);
            continue;
        }
        const size_t at = file.size() - kVgaPaletteSize + 3 * i;
        palette[i] = Opaque(file[at], file[at + 1], file[at + 2]);
    }
    return palette;
}

// Pixels lie from the high bits down. For x = 5 at 2 bits, bit is 10 and shift is 8 - 2 - 2 = 4,
// which picks bits 5 and 4 of byte 1. The depth must divide 8, so that no pixel spans two bytes.
int PackedBits(const uint8_t* line, int x, int bitsPerPixel) {
    const int bit = x * bitsPerPixel;
    const int shift = 8 - bitsPerPixel - bit % 8;
    return (line[bit / 8] >> shift) & ((1 << bitsPerPixel) - 1);
}

PcxImage Assemble(std::span<const uint8_t> file, const Header& header, const std::vector<uint8_t>& lines) {
    PcxImage image;
    image.width = header.width;
    image.height = header.height;
    image.pixels.resize(static_cast<size_t>(header.width) * static_cast<size_t>(header.height));
    const bool direct = header.bitsPerPixel == 8 && header.planes >= 3;
    const bool blackAndWhite = header.bitsPerPixel == 1 && header.planes == 1;
    const std::vector<uint32_t> palette = header.bitsPerPixel == 8 ? VgaPalette(file) : HeaderPalette(file);
    // The planes of a row follow one another before the next row starts: with 3 planes of 100
    // bytes, plane 1 of row 2 starts at (2 * 3 + 1) * 100 = 700.
    auto plane = [&](int y, int p) {
        return lines.data() + (static_cast<size_t>(y) * header.planes + p) * header.bytesPerLine;
    };
    for (int y = 0; y < header.height; ++y) {
        for (int x = 0; x < header.width; ++x) {
            uint32_t colour = 0;
            if (direct) {
                const uint8_t alpha = header.planes == 4 ? plane(y, 3)[x] : 0xFF;
                colour = Opaque(plane(y, 0)[x], plane(y, 1)[x], plane(y, 2)[x], alpha);
            } else {
                int index = 0;
                // Each plane adds its bits above those of the plane before: four 1-bit planes
                // holding 1, 0, 1, 0 give index 5.
                for (int p = 0; p < header.planes; ++p)
                    index |= PackedBits(plane(y, p), x, header.bitsPerPixel) << (p * header.bitsPerPixel);
                // With one bit in one plane the header palette is ignored: 0 is black and 1 is
                // white.
                colour = blackAndWhite ? (index ? Opaque(0xFF, 0xFF, 0xFF) : Opaque(0, 0, 0))
                                       : palette[static_cast<size_t>(index)];
            }
            image.pixels[static_cast<size_t>(y) * header.width + x] = colour;
        }
    }
    return image;
}

} // namespace

bool PcxReader::Recognises(std::span<const uint8_t> file) {
    return file.size() >= kHeaderSize && file[0] == kManufacturer && file[1] <= 5 && file[2] <= 1;
}

// The order matters: the header's limits are checked before the rows are read, and Assemble
// indexes the rows without checks because both earlier steps succeeded.
std::optional<PcxImage> PcxReader::Decode(std::span<const uint8_t> file) {
    const std::optional<Header> header = ReadHeader(file);
    if (!header)
        return std::nullopt;
    const std::optional<std::vector<uint8_t>> lines = ReadScanLines(file, *header);
    if (!lines)
        return std::nullopt;
    return Assemble(file, *header, *lines);
}

} // namespace platform::common

/*
 * Decodes a PNG in one pass over its chunks, then one over its pixels. Decode gathers the header,
 * the palette and the packed data, has Inflate unpack the data, lets Unfilter restore the row
 * bytes in place, and reads each pixel's channels with Sample. The header is checked between the
 * two passes, and the later steps rely on that check for their sizes and shifts.
 */
#include "tools/coursehost-course/PngDecoder.h"

#include "tools/coursehost-course/Inflate.h"

#include <array>
#include <cstdlib>

namespace coursetool {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The largest width or height taken. It bounds the memory a header can ask for and keeps both
// sides within the int fields of Picture.
constexpr std::uint32_t kMostSide = 16384;

// Needs at least four bytes. The top byte is widened to unsigned first, because shifting it by 24
// as an int could reach the sign bit.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
    return (static_cast<std::uint32_t>(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
}

struct Header {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    int Depth = 0;
    int ColourType = 0;
    // Samples in a pixel: grey, or a palette index, is 1, grey with alpha 2, RGB 3, RGB with alpha
    // 4. Unknown types fall under 4 as well, so DepthFits has to refuse them before this is asked.
    int Channels() const {
        switch (ColourType) {
        case 0:
            return 1;
        case 2:
            return 3;
        case 3:
            return 1;
        case 4:
            return 2;
        default:
            return 4;
        }
    }
};

// The depths PNG allows for each colour type. Sample and the pixel loop lean on this: a palette
// index has at most 8 bits and so stays inside the 256 entries, and types with alpha have 8 or 16
// bits.
bool DepthFits(const Header& header) {
    const int depth = header.Depth;
    switch (header.ColourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// Picks the neighbour nearest to left + up - upLeft. With left 10, up 20 and upLeft 12 the
// estimate is 18, the distances are 8, 2 and 6, and up wins. Ties go to left, then up; another
// order would decode wrong bytes.
std::uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the filter of each row in place; false for an unknown filter.
bool Unfilter(std::vector<std::uint8_t>& data, size_t stride, size_t rows, size_t step) {
    // A row is one filter byte and stride bytes of pixels. The filters build on bytes already
    // restored, so rows go top down and bytes left to right. Zeros stand for the row above the
    // first, and for the bytes left of a row's first pixel.
    std::vector<std::uint8_t> previous(stride, 0);
    for (size_t row = 0; row < rows; ++row) {
        std::uint8_t* line = data.data() + row * (stride + 1);
        const std::uint8_t filter = line[0];
        std::uint8_t* pixels = line + 1;
        for (size_t i = 0; i < stride; ++i) {
            // step is the distance in bytes to the same byte of the pixel before, or 1 when pixels
            // are smaller than a byte.
            const int left = i >= step ? pixels[i - step] : 0;
            const int up = previous[i];
            const int upLeft = i >= step ? previous[i - step] : 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                // Sums wrap at 256, as the filter demands: 200 + 100 is stored as 44.
                pixels[i] = static_cast<std::uint8_t>(pixels[i] + left);
                break;
            case 2:
                pixels[i] = static_cast<std::uint8_t>(pixels[i] + up);
                break;
            case 3:
                // The two neighbours are added as ints, so their sum does not wrap before it is
                // halved: 255 and 255 give 255.
                pixels[i] = static_cast<std::uint8_t>(pixels[i] + (left + up) / 2);
                break;
            case 4:
                pixels[i] = static_cast<std::uint8_t>(pixels[i] + Paeth(left, up, upLeft));
                break;
            default:
                return false;
            }
        }
        std::copy(pixels, pixels + stride, previous.begin());
    }
    return true;
}

// The sample at index of a row, of depth bits: the first sample in the high bits of a byte.
unsigned Sample(const std::uint8_t* row, size_t index, int depth) {
    if (depth == 8)
        return row[index];
    if (depth == 16)
        return row[index * 2]; // the high byte is enough for 24-bit colour
    // At depth 2, sample 5 starts at bit 10: byte 1, shifted right by 8 - 2 - 2 = 4 and masked
    // with 3.
    const size_t bit = index * static_cast<size_t>(depth);
    const unsigned byte = row[bit / 8];
    return (byte >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
}

} // namespace

bool PngDecoder::Recognises(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::optional<Picture> PngDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& problem) {
    // Set beforehand, so that a plain return of nothing already carries a reason; cleared once the
    // picture is complete.
    problem = "the PNG file is broken";
    Header header;
    std::vector<std::uint8_t> packed;
    std::array<std::uint32_t, 256> palette{};
    // Opaque black for indexes the file's palette does not reach.
    palette.fill(0xFF000000);
    // A chunk has 12 bytes around its data: length, type and, after the data, a checksum. The
    // condition makes sure they are there before the length is read.
    for (size_t at = kSignature.size(); at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes.subspan(at));
        // Compared by subtraction, which cannot wrap here, as at + 12 is within the size.
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const std::span<const std::uint8_t> type = bytes.subspan(at + 4, 4);
        const std::span<const std::uint8_t> data = bytes.subspan(at + 8, length);
        at += 12 + length;
        const auto is = [&type](const char* name) { return std::equal(type.begin(), type.end(), name); };
        // Bytes up to data[12] are read, hence the 13. A shorter header leaves Width at 0, which
        // is refused after the loop.
        if (is("IHDR") && length >= 13) {
            header = {BigEndian(data), BigEndian(data.subspan(4)), data[8], data[9]};
            if (data[12] != 0) {
                problem = "the PNG picture is interlaced: save it without interlacing";
                return std::nullopt;
            }
        } else if (is("PLTE")) {
            for (size_t entry = 0; entry < length / 3 && entry < palette.size(); ++entry)
                palette[entry] =
                    0xFF000000 | (data[entry * 3] << 16) | (data[entry * 3 + 1] << 8) | data[entry * 3 + 2];
        } else if (is("tRNS") && header.ColourType == 3) {
            // Gives alpha to the first entries and leaves the rest opaque. It has to follow PLTE,
            // which writes each entry with full alpha.
            for (size_t entry = 0; entry < length && entry < palette.size(); ++entry)
                palette[entry] =
                    (palette[entry] & 0x00FFFFFF) | (static_cast<std::uint32_t>(data[entry]) << 24);
        } else if (is("IDAT")) {
            // The data chunks are pieces of one zlib stream, so they are joined in file order
            // before unpacking.
            packed.insert(packed.end(), data.begin(), data.end());
        } else if (is("IEND")) {
            break;
        }
    }
    if (header.Width == 0 || header.Height == 0 || header.Width > kMostSide || header.Height > kMostSide ||
        !DepthFits(header))
        return std::nullopt;
    const int channels = header.Channels();
    // Rounded up to whole bytes: 10 pixels of 1 bit take 2 bytes.
    const size_t stride = (static_cast<size_t>(header.Width) * channels * header.Depth + 7) / 8;
    // Whole bytes in a pixel: 6 for 16-bit RGB. For 1-bit grey the division gives 0, and the
    // filters then look one byte back.
    const size_t step = std::max<size_t>(1, static_cast<size_t>(channels * header.Depth / 8));
    std::optional<std::vector<std::uint8_t>> data = Inflate::Zlib(packed, (stride + 1) * header.Height);
    // The loops below index the rows without further checks, so the data must have exactly one
    // filter byte and stride bytes for each row.
    if (!data || data->size() != (stride + 1) * header.Height ||
        !Unfilter(*data, stride, header.Height, step))
        return std::nullopt;
    Picture picture{static_cast<int>(header.Width), static_cast<int>(header.Height), {}};
    picture.Pixels.reserve(static_cast<size_t>(header.Width) * header.Height);
    // The largest value Sample returns, used to stretch grey to 0..255: at depth 2, top is 3 and
    // sample 2 becomes 170. It is 255 at depth 16 too, where Sample gives the high byte.
    const unsigned top = (1u << std::min(header.Depth, 8)) - 1;
    for (size_t y = 0; y < header.Height; ++y) {
        const std::uint8_t* row = data->data() + y * (stride + 1) + 1;
        for (size_t x = 0; x < header.Width; ++x) {
            const auto sample = [&](int channel) {
                return Sample(row, x * channels + channel, header.Depth);
            };
            std::uint32_t pixel = 0;
            if (header.ColourType == 3) {
                // The sample is an index here and must not be stretched.
                pixel = palette[sample(0)];
            } else if (channels <= 2) {
                const std::uint32_t grey = sample(0) * 255 / top;
                const std::uint32_t alpha = channels == 2 ? sample(1) : 255;
                pixel = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
            } else {
                const std::uint32_t alpha = channels == 4 ? sample(3) : 255;
                pixel = (alpha << 24) | (sample(0) << 16) | (sample(1) << 8) | sample(2);
            }
            picture.Pixels.push_back(pixel);
        }
    }
    problem.clear();
    return picture;
}

} // namespace coursetool

/*
 * Turns a teacher's picture file into pixels and pixels into a BMP. Read loads the bytes and hands
 * them to Decode, which picks a decoder by the first bytes. FittedInto and Bmp work on the decoded
 * Picture, and both pass its pixels through OverWhite, so what they give has no transparency left.
 * A failure comes back as nothing, with the reason in problem.
 */
#include "tools/coursehost-course/Picture.h"

#include "platform/common/PcxReader.h"
#include "tools/coursehost-course/BmpDecoder.h"
#include "tools/coursehost-course/PngDecoder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace coursetool {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Appends the low length bytes of value, lowest first, as BMP wants its numbers: 0x1234 with
// length 4 gives 34 12 00 00. length must not be above 4, since a shift by 32 bits or more is
// undefined.
void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i)
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// The pixel over white, by its alpha.
std::uint32_t OverWhite(std::uint32_t pixel) {
    // Alpha 255 keeps a channel as it is and alpha 0 gives 255. Between them it is a weighted
    // mean, rounded down: channel 0 at alpha 128 becomes 255 * 127 / 255 = 127.
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t result = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t channel = (pixel >> shift) & 0xFF;
        result |= ((channel * alpha + 255 * (255 - alpha)) / 255) << shift;
    }
    return result;
}

} // namespace

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes, std::string& problem) {
    if (PngDecoder::Recognises(bytes))
        return PngDecoder::Decode(bytes, problem);
    if (BmpDecoder::Recognises(bytes))
        return BmpDecoder::Decode(bytes, problem);
    if (platform::common::PcxReader::Recognises(bytes)) {
        std::optional<platform::common::PcxImage> pcx = platform::common::PcxReader::Decode(bytes);
        // The PCX reader gives no reason, so the message is set here. A picture without width or
        // height is refused too, because FittedInto divides by both.
        if (!pcx || pcx->width <= 0 || pcx->height <= 0) {
            problem = "the PCX file is broken";
            return std::nullopt;
        }
        return Picture{pcx->width, pcx->height, std::move(pcx->pixels)};
    }
    problem = "the file is not a PNG, BMP or PCX picture";
    return std::nullopt;
}

std::optional<Picture> Picture::Read(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set and no end-of-file bit. Reading through
    // the buffer iterators leaves the stream's state alone, so a file read to its end passes, as
    // does an empty one, which is left to Decode.
    if (!in && !in.eof()) {
        problem = "the file cannot be read";
        return std::nullopt;
    }
    return Decode(bytes, problem);
}

// The smaller of the two scales decides, so neither side outgrows the frame. A 400 x 200 picture
// in a 200 x 150 frame has scales 0.5 and 0.75: it becomes 200 x 100, with left 0 and top 25. The
// picture must have at least one pixel.
Picture Picture::FittedInto(int width, int height) const {
    Picture fitted{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width * height), kWhite)};
    const double scale = std::min(static_cast<double>(width) / Width, static_cast<double>(height) / Height);
    // A very flat or narrow picture could round to nothing: 1000 x 1 into 100 x 100 has height
    // 0.1, which is held at 1.
    const int scaledWidth = std::max(1, static_cast<int>(Width * scale + 0.5));
    const int scaledHeight = std::max(1, static_cast<int>(Height * scale + 0.5));
    const int left = (width - scaledWidth) / 2;
    const int top = (height - scaledHeight) / 2;
    // Each pixel is the mean of the source pixels under it (one at least, when the picture grows).
    for (int y = 0; y < scaledHeight; ++y) {
        // Halving from 200 rows to 100, row 1 takes source rows 2 and 3. Growing from 2 rows to 4,
        // row 1 starts at 0 and takes row 0 alone; without the max, row 0 would take no source row
        // and the mean would divide by zero.
        const int fromY = y * Height / scaledHeight;
        const int toY = std::max(fromY + 1, (y + 1) * Height / scaledHeight);
        for (int x = 0; x < scaledWidth; ++x) {
            const int fromX = x * Width / scaledWidth;
            const int toX = std::max(fromX + 1, (x + 1) * Width / scaledWidth);
            // 64 bits, since a large block of source pixels can sum past 32.
            std::uint64_t sums[3] = {0, 0, 0};
            for (int sy = fromY; sy < toY; ++sy) {
                for (int sx = fromX; sx < toX; ++sx) {
                    // Laid over white before the mean is taken, so the colour hidden in a fully
                    // transparent pixel does not tint its neighbours.
                    const std::uint32_t pixel = OverWhite(Pixels[static_cast<size_t>(sy * Width + sx)]);
                    for (int channel = 0; channel < 3; ++channel)
                        sums[channel] += (pixel >> (8 * channel)) & 0xFF;
                }
            }
            const auto count = static_cast<std::uint64_t>((toY - fromY) * (toX - fromX));
            std::uint32_t pixel = 0xFF000000;
            for (int channel = 0; channel < 3; ++channel)
                pixel |= static_cast<std::uint32_t>(sums[channel] / count) << (8 * channel);
            fitted.Pixels[static_cast<size_t>((top + y) * width + left + x)] = pixel;
        }
    }
    return fitted;
}

// The order of the Put calls is the file format: a 14-byte file header, a 40-byte picture header,
// then the rows. A field added, dropped or resized shifts all that follows.
std::vector<std::uint8_t> Picture::Bmp() const {
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots per inch
    const auto width = static_cast<std::uint32_t>(Width);
    const auto height = static_cast<std::uint32_t>(Height);
    // BMP rows fill whole groups of four bytes: 5 pixels take 15 bytes, so stride is 16 and one
    // zero byte is added after the row.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    Put(bytes, kHeaders + stride * height, 4);
    Put(bytes, 0, 4);
    Put(bytes, kHeaders, 4);
    Put(bytes, 40, 4);
    Put(bytes, width, 4);
    Put(bytes, height, 4);
    Put(bytes, 1, 2);  // planes
    Put(bytes, 24, 2); // bits a pixel
    Put(bytes, 0, 4);  // uncompressed
    Put(bytes, stride * height, 4);
    Put(bytes, kPixelsPerMetre, 4);
    Put(bytes, kPixelsPerMetre, 4);
    Put(bytes, 0, 4);
    Put(bytes, 0, 4);
    // A positive height in the header means the bottom row comes first, while Pixels has the top
    // row first.
    for (int y = Height - 1; y >= 0; --y) {
        for (int x = 0; x < Width; ++x)
            Put(bytes, OverWhite(Pixels[static_cast<size_t>(y * Width + x)]), 3);
        bytes.insert(bytes.end(), stride - width * 3, 0);
    }
    return bytes;
}

} // namespace coursetool

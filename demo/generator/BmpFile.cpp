/*
 * Builds a complete bitmap file in memory, two headers and then the pixel rows, and writes it out
 * in one go. The sizes are worked out first, because the headers state them before any pixel
 * follows.
 */
#include "demo/generator/BmpFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace demo {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots per inch

// Appends the low bytes of the value, least significant first, as BMP fields need: 2835 in four
// bytes becomes 13 0B 00 00.
void Put(std::vector<char>& bytes, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void BmpFile::Write(const Canvas& canvas, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const auto width = static_cast<std::uint32_t>(canvas.Width());
    const auto height = static_cast<std::uint32_t>(canvas.Height());
    // Rounds up to a multiple of four: a width of 5 has 15 bytes of pixels and (15 + 3) / 4 * 4 =
    // 16, so one byte of padding.
    const std::uint32_t rowSize = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowSize * height;
    std::vector<char> bytes;
    bytes.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    Put(bytes, kFileHeaderSize + kInfoHeaderSize + pixelBytes, 4);
    Put(bytes, 0, 4);
    // The pixels start at byte 54, right after the headers, since a 24-bit image has no palette.
    Put(bytes, kFileHeaderSize + kInfoHeaderSize, 4);
    Put(bytes, kInfoHeaderSize, 4);
    Put(bytes, width, 4);
    Put(bytes, height, 4);
    Put(bytes, 1, 2);  // planes
    Put(bytes, 24, 2); // bits per pixel
    Put(bytes, 0, 4);  // no compression
    Put(bytes, pixelBytes, 4);
    Put(bytes, kPixelsPerMetre, 4);
    Put(bytes, kPixelsPerMetre, 4);
    Put(bytes, 0, 4);
    Put(bytes, 0, 4);
    // A positive height in the header means bottom row first.
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Colour pixel = canvas.At(x, y);
            bytes.push_back(static_cast<char>(pixel.B));
            bytes.push_back(static_cast<char>(pixel.G));
            bytes.push_back(static_cast<char>(pixel.R));
        }
        for (std::uint32_t pad = width * 3; pad < rowSize; ++pad)
            bytes.push_back('\0');
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors of buffered writes; a file that failed to open ends here
    // too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace demo

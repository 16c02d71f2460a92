/*
 * Builds a cursor file in memory and writes it out in one go: a directory with a single entry, an
 * info header, the colour rows and then the mask rows. Both sets of rows come from the same
 * canvas, where pixels of the transparent colour turn black in the first and into set bits in the
 * second.
 */
#include "demo/generator/CurFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace demo {

namespace {

// A 6-byte header and one 16-byte entry; the image follows directly, so this is also its offset.
constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kCursorType = 2;

void Put(std::vector<char>& bytes, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void CurFile::Write(const Canvas& canvas, Colour transparent, int hotSpotX, int hotSpotY,
                    const std::filesystem::path& file) {
    // The directory entry has one byte each for width and height. The check comes before the
    // folder is created, so a refused canvas leaves nothing on disk.
    if (canvas.Width() > 255 || canvas.Height() > 255)
        throw std::runtime_error("a cursor of at most 255 x 255 pixels: " + file.string());
    std::filesystem::create_directories(file.parent_path());
    const auto width = static_cast<std::uint32_t>(canvas.Width());
    const auto height = static_cast<std::uint32_t>(canvas.Height());
    const std::uint32_t colourRow = (width * 3 + 3) / 4 * 4;
    // One bit per pixel, rounded up to whole groups of 32 bits: a width of 32 takes 4 bytes, a
    // width of 33 takes 8.
    const std::uint32_t maskRow = (width + 31) / 32 * 4;
    // A 32 x 32 canvas gives 40 + (96 + 4) * 32 = 3240 bytes.
    const std::uint32_t imageSize = kInfoHeaderSize + (colourRow + maskRow) * height;

    std::vector<char> bytes;
    Put(bytes, 0, 2);
    Put(bytes, kCursorType, 2);
    Put(bytes, 1, 2); // one image
    Put(bytes, width, 1);
    Put(bytes, height, 1);
    Put(bytes, 0, 1); // no palette
    Put(bytes, 0, 1);
    // The hot spot counts from the top-left corner, although the rows are stored bottom-up.
    Put(bytes, static_cast<std::uint32_t>(hotSpotX), 2);
    Put(bytes, static_cast<std::uint32_t>(hotSpotY), 2);
    Put(bytes, imageSize, 4);
    Put(bytes, kDirectorySize, 4);
    // The image's height counts the colour rows and the mask rows.
    Put(bytes, kInfoHeaderSize, 4);
    Put(bytes, width, 4);
    Put(bytes, height * 2, 4);
    Put(bytes, 1, 2);  // planes
    Put(bytes, 24, 2); // bits per pixel
    Put(bytes, 0, 4);  // no compression
    Put(bytes, (colourRow + maskRow) * height, 4);
    Put(bytes, 0, 4);
    Put(bytes, 0, 4);
    Put(bytes, 0, 4);
    Put(bytes, 0, 4);
    // Masked pixels are black in the colour image, so that the screen shows through unchanged.
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Colour pixel = canvas.At(x, y) == transparent ? Colour{} : canvas.At(x, y);
            bytes.push_back(static_cast<char>(pixel.B));
            bytes.push_back(static_cast<char>(pixel.G));
            bytes.push_back(static_cast<char>(pixel.R));
        }
        for (std::uint32_t pad = width * 3; pad < colourRow; ++pad)
            bytes.push_back('\0');
    }
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        // Starts at zero, so the padding bits are already in place.
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < canvas.Width(); ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
            if (canvas.At(x, y) == transparent)
                row[static_cast<size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush makes a failed write show before the stream is closed; a failed open is caught
    // here as well.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace demo

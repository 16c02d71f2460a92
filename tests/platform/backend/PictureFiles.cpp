/*
 * Builds small picture files in memory and writes them out in one go. Bmp and Cursor append their
 * headers and pixels to a byte vector through the little-endian Put helpers, then hand it to
 * Bytes, which replaces the file and returns its path. The offsets and sizes in the headers are
 * computed up front, so they must change together with what is appended.
 */
#include "PictureFiles.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// Low byte first, higher bits dropped: 640 becomes 80 02 in hexadecimal.
void Put16(std::vector<std::uint8_t>& bytes, unsigned value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// BITMAPINFOHEADER; a cursor's image counts the colour and the mask rows together.
void PutInfoHeader(std::vector<std::uint8_t>& bytes, int width, int height, int bitCount,
                   std::uint32_t imageSize) {
    Put32(bytes, 40);
    Put32(bytes, static_cast<std::uint32_t>(width));
    Put32(bytes, static_cast<std::uint32_t>(height));
    Put16(bytes, 1);
    Put16(bytes, static_cast<unsigned>(bitCount));
    Put32(bytes, 0);
    Put32(bytes, imageSize);
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    Put32(bytes, 0);
    Put32(bytes, 0);
}

} // namespace

std::filesystem::path PictureFiles::Bytes(const std::filesystem::path& file,
                                          const std::vector<std::uint8_t>& bytes) {
    // The stream closes on return, so the data is flushed before a caller opens the file.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::filesystem::path PictureFiles::Bmp(const std::filesystem::path& file, int width, int height,
                                        platform::Colour colour) {
    // BMP rows are padded to a multiple of four bytes: 31 pixels take 93 bytes and are stored as
    // 96.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const auto imageSize = static_cast<std::uint32_t>(rowBytes * height);
    std::vector<std::uint8_t> bytes{'B', 'M'};
    Put32(bytes, 54 + imageSize);
    Put32(bytes, 0);
    Put32(bytes, 54);
    PutInfoHeader(bytes, width, height, 24, imageSize);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // BMP stores blue first, and a Colour holds blue in its third byte.
            bytes.push_back(static_cast<std::uint8_t>(colour >> 16));
            bytes.push_back(static_cast<std::uint8_t>(colour >> 8));
            bytes.push_back(static_cast<std::uint8_t>(colour));
        }
        bytes.resize(bytes.size() + static_cast<size_t>(rowBytes - width * 3), 0);
    }
    return Bytes(file, bytes);
}

std::filesystem::path PictureFiles::Cursor(const std::filesystem::path& file, platform::Point hotSpot) {
    constexpr int kSide = 32;
    constexpr std::uint32_t kColourBytes = kSide * kSide * 4;
    constexpr std::uint32_t kMaskBytes = kSide * kSide / 8;
    std::vector<std::uint8_t> bytes;
    Put16(bytes, 0);
    Put16(bytes, 2);
    Put16(bytes, 1);
    bytes.push_back(kSide);
    bytes.push_back(kSide);
    bytes.push_back(0);
    bytes.push_back(0);
    // In a cursor's directory entry the hot spot takes the place of an icon's planes and bit
    // count.
    Put16(bytes, static_cast<unsigned>(hotSpot.x));
    Put16(bytes, static_cast<unsigned>(hotSpot.y));
    Put32(bytes, 40 + kColourBytes + kMaskBytes);
    // The image starts after the 6-byte header and one 16-byte entry.
    Put32(bytes, 22);
    PutInfoHeader(bytes, kSide, 2 * kSide, 32, kColourBytes + kMaskBytes);
    for (std::uint32_t i = 0; i < kSide * kSide; ++i)
        Put32(bytes, 0xFFFF0000u);
    // Zero mask bits leave the whole square opaque.
    bytes.resize(bytes.size() + kMaskBytes, 0);
    return Bytes(file, bytes);
}

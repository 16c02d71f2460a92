/*
 * Extracts the one-bit transparency mask that follows the colour bits in the first image of an
 * icon or cursor file. Read checks the directory, cuts out the first image, checks its header and
 * then works out where the mask must start from the sizes of header, palette and colour rows. Each
 * step relies on the bounds proved by the one before, so the checks must keep their order. Only
 * then are the mask bits unpacked into flags, top row first.
 */
#include "platform/common/IconMask.h"

namespace platform::common {

namespace {

constexpr size_t kDirectoryHeader = 6;
constexpr size_t kDirectoryEntry = 16;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int kLargestSide = 256;

// Reads from the highest byte down, so 28 00 00 00 gives 40. The caller must have checked that the
// bytes exist, and length may be at most 4.
uint32_t Little(std::span<const uint8_t> bytes, size_t at, int length) {
    uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    return value;
}

bool IsIconDirectory(std::span<const uint8_t> file) {
    if (file.size() < kDirectoryHeader + kDirectoryEntry || Little(file, 0, 2) != 0)
        return false;
    const uint32_t type = Little(file, 2, 2);
    return (type == 1 || type == 2) && Little(file, 4, 2) > 0;
}

} // namespace

std::optional<IconMaskBits> IconMask::Read(std::span<const uint8_t> file) {
    if (!IsIconDirectory(file))
        return std::nullopt;
    // Held in 64 bits so that the sum of two 32-bit values from the file cannot wrap and slip past
    // the size check.
    const uint64_t imageSize = Little(file, kDirectoryHeader + 8, 4);
    const uint64_t offset = Little(file, kDirectoryHeader + 12, 4);
    if (offset + imageSize > file.size() || imageSize < kInfoHeaderSize)
        return std::nullopt;
    const std::span<const uint8_t> image =
        file.subspan(static_cast<size_t>(offset), static_cast<size_t>(imageSize));
    const uint32_t headerSize = Little(image, 0, 4);
    if (headerSize < kInfoHeaderSize || headerSize > image.size())
        return std::nullopt;
    // Read as signed, so a negative size fails the check below. The stored height counts colour
    // rows and mask rows together: 64 for an image 32 pixels high.
    const auto width = static_cast<int32_t>(Little(image, 4, 4));
    const auto doubleHeight = static_cast<int32_t>(Little(image, 8, 4));
    const uint32_t bitCount = Little(image, 14, 2);
    const uint32_t compression = Little(image, 16, 4);
    const uint32_t coloursUsed = Little(image, 32, 4);
    if (width <= 0 || width > kLargestSide || doubleHeight <= 0 || doubleHeight > 2 * kLargestSide ||
        doubleHeight % 2 != 0 || compression != 0)
        return std::nullopt;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24)
        return std::nullopt;
    const int height = doubleHeight / 2;
    // A colour count of 0 means the full palette, 16 entries at 4 bits; above 8 bits no palette is
    // skipped.
    const uint64_t paletteEntries = bitCount <= 8 ? (coloursUsed != 0 ? coloursUsed : 1u << bitCount) : 0;
    if (paletteEntries > 256)
        return std::nullopt;
    // Rows are padded to whole groups of 4 bytes: 20 pixels at 4 bits are 80 bits and take 12
    // bytes, their mask row 4.
    const uint64_t colourRow = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    const uint64_t maskRow = (static_cast<uint64_t>(width) + 31) / 32 * 4;
    // For 32 x 32 at 4 bits with a 40-byte header and a full palette: 40 + 64 + 512 = 616, and the
    // mask adds 128, so the image needs 744 bytes.
    const uint64_t maskStart = headerSize + paletteEntries * 4 + colourRow * static_cast<uint64_t>(height);
    if (maskStart + maskRow * static_cast<uint64_t>(height) > image.size())
        return std::nullopt;

    IconMaskBits mask{width, height,
                      std::vector<bool>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    // Rows are stored bottom-up, each bit 1 where the screen shows through.
    for (int row = 0; row < height; ++row) {
        const size_t rowStart = static_cast<size_t>(maskStart + maskRow * static_cast<uint64_t>(row));
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of the second byte.
            const uint8_t bits = image[rowStart + static_cast<size_t>(x / 8)];
            mask.transparent[static_cast<size_t>(y * width + x)] = (bits & (0x80 >> (x % 8))) != 0;
        }
    }
    return mask;
}

} // namespace platform::common

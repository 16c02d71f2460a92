/*
 * Holds pixels in one block of padded rows and reaches them through a codec made from the format
 * and palette. Pixel access and filling find their row through RowOffset, which hides the stored
 * order. Coordinates are not checked here, so callers must keep them inside the bitmap.
 */
#include "shapekit/Bitmap.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace shapekit {

std::size_t Bitmap::RowBytesFor(PixelFormat format, int width) {
    const auto bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(BitsPerPixel(format));
    // Rounds up to whole 32-bit units: 72 bits give 103 / 32 = 3 units, or 12 bytes.
    return (bits + 31) / 32 * 4;
}

std::optional<Bitmap> Bitmap::Create(Allocator& allocator, PixelFormat format, int width, int height,
                                     const Palette& palette, RowOrder order) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const std::size_t rowBytes = RowBytesFor(format, width);
    // Dividing the limit by the height tests the product without overflowing. The height is known
    // to be positive here, so the division is valid.
    if (rowBytes > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    auto bits = MemoryBlock::Allocate(allocator, rowBytes * static_cast<std::size_t>(height));
    if (!bits) {
        return std::nullopt;
    }
    return Bitmap(format, width, height, palette, order, rowBytes, std::move(*bits));
}

std::optional<Bitmap> Bitmap::CreateCompatible(Allocator& allocator, const Bitmap& model, int width,
                                               int height) {
    // The row order is not taken from the model: the new bitmap is top-down even when the model is
    // bottom-up.
    return Create(allocator, model.format_, width, height, model.palette_);
}

Bitmap::Bitmap(PixelFormat format, int width, int height, const Palette& palette, RowOrder order,
               std::size_t rowBytes, MemoryBlock bits)
    : format_(format), width_(width), height_(height), palette_(palette), order_(order), rowBytes_(rowBytes),
      bits_(std::move(bits)) {}

std::size_t Bitmap::RowOffset(int y) const {
    // In a bottom-up bitmap of height 4, row 0 is stored as row 3 and row 3 as row 0.
    const int stored = order_ == RowOrder::TopDown ? y : height_ - 1 - y;
    return static_cast<std::size_t>(stored) * rowBytes_;
}

std::byte* Bitmap::Row(int y) {
    return bits_.Data() + RowOffset(y);
}

const std::byte* Bitmap::Row(int y) const {
    return bits_.Data() + RowOffset(y);
}

Colour Bitmap::PixelAt(int x, int y) const {
    const PixelCodec codec = Codec();
    return codec.Decode(codec.Read(Row(y), x));
}

void Bitmap::SetPixel(int x, int y, Colour colour) {
    const PixelCodec codec = Codec();
    codec.Write(Row(y), x, codec.Encode(colour));
}

void Bitmap::Fill(Colour colour) {
    const PixelCodec codec = Codec();
    const std::uint32_t raw = codec.Encode(colour);
    std::byte* first = Row(0);
    for (int x = 0; x < width_; ++x) {
        codec.Write(first, x, raw);
    }
    for (int y = 1; y < height_; ++y) {
        // Each row takes the finished first row as raw bytes, padding included, so the colour is
        // encoded once and pixels are written one by one only in that row.
        std::memcpy(Row(y), first, rowBytes_);
    }
}

} // namespace shapekit

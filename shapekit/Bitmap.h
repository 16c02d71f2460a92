#pragma once

#include "shapekit/Allocator.h"
#include "shapekit/Colour.h"
#include "shapekit/MemoryBlock.h"
#include "shapekit/Palette.h"
#include "shapekit/PixelCodec.h"
#include "shapekit/PixelFormat.h"

#include <cstddef>
#include <optional>

namespace shapekit {

enum class RowOrder { TopDown, BottomUp };

// Pixels of one format in rows padded to a multiple of 4 bytes. Rows are addressed from the top whatever
// order they are stored in.
class Bitmap {
public:
    // Nothing when a side is not positive, the size overflows or the allocator refuses. The content is
    // undefined until written.
    static std::optional<Bitmap> Create(Allocator& allocator, PixelFormat format, int width, int height,
                                        const Palette& palette, RowOrder order = RowOrder::TopDown);
    // Same format and palette as the model.
    static std::optional<Bitmap> CreateCompatible(Allocator& allocator, const Bitmap& model, int width,
                                                  int height);
    static std::size_t RowBytesFor(PixelFormat format, int width);

    PixelFormat Format() const { return format_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const Palette& Colours() const { return palette_; }
    PixelCodec Codec() const { return {format_, palette_}; }
    std::size_t RowBytes() const { return rowBytes_; }

    std::byte* Row(int y);
    const std::byte* Row(int y) const;

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Inside the bitmap only.
    Colour PixelAt(int x, int y) const;
    // Stores the nearest colour the format holds.
    void SetPixel(int x, int y, Colour colour);
    void Fill(Colour colour);

private:
    Bitmap(PixelFormat format, int width, int height, const Palette& palette, RowOrder order,
           std::size_t rowBytes, MemoryBlock bits);
    std::size_t RowOffset(int y) const;

    PixelFormat format_;
    int width_;
    int height_;
    Palette palette_;
    RowOrder order_;
    std::size_t rowBytes_;
    MemoryBlock bits_;
};

} // namespace shapekit

#pragma once

#include "shapekit/Allocator.h"
#include "shapekit/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace shapekit {

// A 32-bit image with direct access to its bits, rows stored bottom-up as device-independent images are:
// the top row of the picture is the last row in memory. Each pixel holds blue in the low byte, then green,
// then red, then 0.
class Image32 {
public:
    static std::optional<Image32> Create(Allocator& allocator, int width, int height);

    Bitmap& AsBitmap() { return bitmap_; }
    const Bitmap& AsBitmap() const { return bitmap_; }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }

    // Row y counted from the top of the picture.
    const std::uint32_t* RowPixels(int y) const;

private:
    explicit Image32(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    Bitmap bitmap_;
};

} // namespace shapekit

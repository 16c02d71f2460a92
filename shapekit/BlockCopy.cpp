/*
 * Copies a block of pixels between two bitmaps by the cheapest route their formats allow. Each
 * axis is clipped on its own, and the row loop then runs on what is left. Bitmaps that store
 * pixels alike get a byte copy or a copy of stored values; others have each pixel decoded to a
 * colour, and encoded again unless the target is 32-bit.
 */
#include "shapekit/BlockCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace shapekit {

namespace {

// One axis of a block after clipping; 64-bit so that far-away offsets cannot overflow.
struct Span {
    std::int64_t target;
    std::int64_t source;
    std::int64_t length;
};

// Skips whatever lies before either bitmap's origin, moving both starts by the same amount so that
// pixels stay paired, then cuts the length at both far edges. Target -3, source 2, length 10 with
// sizes 5 and 20: skip is 3, giving target 0, source 5 and length min(7, 5, 15) = 5. A block
// wholly outside gets length 0, not a negative one.
Span Clip(std::int64_t target, std::int64_t source, std::int64_t length, std::int64_t targetSize,
          std::int64_t sourceSize) {
    const std::int64_t skip = std::max({std::int64_t{0}, -target, -source});
    target += skip;
    source += skip;
    length = std::min({length - skip, targetSize - target, sourceSize - source});
    return {target, source, std::max(length, std::int64_t{0})};
}

// Stored values of palette formats are indices, which mean the same colour only when both palettes
// are equal.
bool SameStorage(const Bitmap& target, const Bitmap& source) {
    if (target.Format() != source.Format()) {
        return false;
    }
    return PaletteEntries(source.Format()) == 0 || target.Colours() == source.Colours();
}

// Whole bytes can be moved when both ends start on a byte and the block either ends on one or runs to the
// end of the target's row, whose padding bits nobody reads.
bool ByteAligned(const Bitmap& target, const Span& columns) {
    const std::int64_t bits = BitsPerPixel(target.Format());
    const bool ends = (columns.length * bits) % 8 == 0 || columns.target + columns.length == target.Width();
    return (columns.target * bits) % 8 == 0 && (columns.source * bits) % 8 == 0 && ends;
}

} // namespace

void CopyBlock(Bitmap& target, int x, int y, int width, int height, const Bitmap& source, int sourceX,
               int sourceY) {
    const Span columns = Clip(x, sourceX, width, target.Width(), source.Width());
    const Span rows = Clip(y, sourceY, height, target.Height(), source.Height());
    if (columns.length == 0 || rows.length == 0) {
        return;
    }
    // The clipped block lies inside both bitmaps, so narrowing to int loses nothing.
    const int targetX = static_cast<int>(columns.target);
    const int sourceColumn = static_cast<int>(columns.source);
    const int count = static_cast<int>(columns.length);
    const PixelCodec from = source.Codec();
    const PixelCodec to = target.Codec();
    const bool sameStorage = SameStorage(target, source);
    const bool wholeBytes = sameStorage && ByteAligned(target, columns);
    const std::int64_t bits = BitsPerPixel(target.Format());
    for (std::int64_t row = 0; row < rows.length; ++row) {
        const std::byte* in = source.Row(static_cast<int>(rows.source + row));
        std::byte* out = target.Row(static_cast<int>(rows.target + row));
        if (wholeBytes) {
            // The byte count is rounded up for a block that ends at the row's edge: 3 pixels of 4
            // bits are 12 bits, so 2 bytes. The two ranges must not overlap, as memcpy requires.
            std::memcpy(out + columns.target * bits / 8, in + columns.source * bits / 8,
                        static_cast<std::size_t>((columns.length * bits + 7) / 8));
        } else if (sameStorage) {
            // Blocks that do not fall on byte boundaries move one stored value at a time, with no
            // colour conversion.
            for (int i = 0; i < count; ++i) {
                to.Write(out, targetX + i, from.Read(in, sourceColumn + i));
            }
        } else if (target.Format() == PixelFormat::Rgb32) {
            from.DecodeRow(in, sourceColumn, count, reinterpret_cast<std::uint32_t*>(out) + targetX);
        } else {
            for (int i = 0; i < count; ++i) {
                to.Write(out, targetX + i, to.Encode(from.Decode(from.Read(in, sourceColumn + i))));
            }
        }
    }
}

} // namespace shapekit

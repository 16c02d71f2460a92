#pragma once

#include "shapekit/Allocator.h"
#include "shapekit/Box.h"
#include "shapekit/MemoryBlock.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace shapekit {

// A region-data block: a 32-byte header followed by 16-byte rectangles (left, top, right, bottom).
// Header, in order: header size (32), type (1, rectangles), rectangle count, region size (0), bounding
// rectangle. The bounding rectangle of an empty buffer is (2147483647, 2147483647, 0, 0) and widens with
// every rectangle added. Capacity starts at 100 rectangles and grows by 100 when full; it never shrinks.
class RectangleBuffer {
public:
    static constexpr std::size_t kHeaderBytes = 32;
    static constexpr std::size_t kRectangleBytes = 16;
    static constexpr int kInitialCapacity = 100;
    static constexpr int kGrowth = 100;

    static std::optional<RectangleBuffer> Create(Allocator& allocator);

    // False when the buffer was full and could not grow; it then holds what it held.
    bool Add(const Box& rectangle);
    // Count 0 and the bounding rectangle reset; the capacity stays.
    void Clear();

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }
    Box Bounds() const { return bounds_; }
    const Box* Rectangles() const;
    // The block itself: header, then the rectangles.
    const std::byte* Data() const;

private:
    static constexpr std::size_t kCountOffset = 8;
    static constexpr std::size_t kBoundsOffset = 16;

    RectangleBuffer(MemoryBlock block, int capacity);
    bool Grow();
    void SetHeaderField(std::size_t offset, std::int32_t value) const;

    // The count and the bounds are kept here and reach the header when the block is read, so that adding a
    // rectangle writes the rectangle alone.
    mutable MemoryBlock block_;
    int capacity_;
    int count_ = 0;
    Box bounds_{};
};

} // namespace shapekit

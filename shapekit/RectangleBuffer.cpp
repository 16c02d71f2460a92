#include "shapekit/RectangleBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace shapekit {

namespace {

constexpr std::size_t kSizeOffset = 0;
constexpr std::size_t kTypeOffset = 4;
constexpr std::size_t kRegionSizeOffset = 12;
constexpr std::int32_t kRectanglesType = 1;
constexpr pixman_box32_t kEmptyBounds{std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int32_t>::max(), 0, 0};

std::size_t BytesFor(int capacity) {
    return RectangleBuffer::kHeaderBytes +
           RectangleBuffer::kRectangleBytes * static_cast<std::size_t>(capacity);
}

} // namespace

static_assert(sizeof(pixman_box32_t) == RectangleBuffer::kRectangleBytes);

std::optional<RectangleBuffer> RectangleBuffer::Create(Allocator& allocator) {
    auto block = MemoryBlock::Allocate(allocator, BytesFor(kInitialCapacity));
    if (!block) {
        return std::nullopt;
    }
    RectangleBuffer buffer(std::move(*block), kInitialCapacity);
    buffer.SetHeaderField(kSizeOffset, static_cast<std::int32_t>(kHeaderBytes));
    buffer.SetHeaderField(kTypeOffset, kRectanglesType);
    buffer.SetHeaderField(kRegionSizeOffset, 0);
    buffer.Clear();
    return buffer;
}

RectangleBuffer::RectangleBuffer(MemoryBlock block, int capacity)
    : block_(std::move(block)), capacity_(capacity) {}

bool RectangleBuffer::Add(const pixman_box32_t& rectangle) {
    const int count = Count();
    if (count == capacity_ && !Grow()) {
        return false;
    }
    std::memcpy(block_.Data() + BytesFor(count), &rectangle, kRectangleBytes);
    const pixman_box32_t bounds = Bounds();
    SetBounds({std::min(bounds.x1, rectangle.x1), std::min(bounds.y1, rectangle.y1),
               std::max(bounds.x2, rectangle.x2), std::max(bounds.y2, rectangle.y2)});
    SetHeaderField(kCountOffset, count + 1);
    return true;
}

void RectangleBuffer::Clear() {
    SetHeaderField(kCountOffset, 0);
    SetBounds(kEmptyBounds);
}

bool RectangleBuffer::Grow() {
    if (!block_.Resize(BytesFor(capacity_ + kGrowth))) {
        return false;
    }
    capacity_ += kGrowth;
    return true;
}

pixman_box32_t RectangleBuffer::Bounds() const {
    pixman_box32_t bounds;
    std::memcpy(&bounds, block_.Data() + kBoundsOffset, sizeof bounds);
    return bounds;
}

// The block comes from the heap, so the rectangles after the 32-byte header are suitably aligned boxes.
const pixman_box32_t* RectangleBuffer::Rectangles() const {
    return reinterpret_cast<const pixman_box32_t*>(block_.Data() + kHeaderBytes);
}

std::int32_t RectangleBuffer::HeaderField(std::size_t offset) const {
    std::int32_t value;
    std::memcpy(&value, block_.Data() + offset, sizeof value);
    return value;
}

void RectangleBuffer::SetHeaderField(std::size_t offset, std::int32_t value) {
    std::memcpy(block_.Data() + offset, &value, sizeof value);
}

void RectangleBuffer::SetBounds(const pixman_box32_t& bounds) {
    std::memcpy(block_.Data() + kBoundsOffset, &bounds, sizeof bounds);
}

} // namespace shapekit

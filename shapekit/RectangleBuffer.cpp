/*
 * Builds a growable block of region data that readers can take as raw bytes. Create writes the
 * header fields that stay constant, Add appends rectangles while tracking count and bounds in
 * members, and Data stores those two in the header before returning the block. Pointers from Data
 * or Rectangles may go stale once Add grows the block.
 */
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
// Inverted limits, so the first rectangle replaces them: adding (3, 5, 9, 6) gives exactly those
// bounds.
constexpr Box kEmptyBounds{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                           0, 0};

// Doubles as the offset of the next rectangle: with two stored, Add writes at 32 + 16 * 2 = 64.
std::size_t BytesFor(int capacity) {
    return RectangleBuffer::kHeaderBytes +
           RectangleBuffer::kRectangleBytes * static_cast<std::size_t>(capacity);
}

} // namespace

// Add copies a Box as raw bytes and Rectangles reads it in place, so padding would break the
// 16-byte stride.
static_assert(sizeof(Box) == RectangleBuffer::kRectangleBytes);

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

bool RectangleBuffer::Add(const Box& rectangle) {
    if (count_ == capacity_ && !Grow()) {
        return false;
    }
    std::memcpy(block_.Data() + BytesFor(count_), &rectangle, kRectangleBytes);
    ++count_;
    bounds_ = {std::min(bounds_.x1, rectangle.x1), std::min(bounds_.y1, rectangle.y1),
               std::max(bounds_.x2, rectangle.x2), std::max(bounds_.y2, rectangle.y2)};
    return true;
}

void RectangleBuffer::Clear() {
    count_ = 0;
    bounds_ = kEmptyBounds;
}

const std::byte* RectangleBuffer::Data() const {
    // Until this runs, the header holds the count of an earlier call, or none yet.
    SetHeaderField(kCountOffset, count_);
    std::memcpy(block_.Data() + kBoundsOffset, &bounds_, sizeof bounds_);
    return block_.Data();
}

bool RectangleBuffer::Grow() {
    if (!block_.Resize(BytesFor(capacity_ + kGrowth))) {
        return false;
    }
    // Raised only after the block has grown, so after a refusal the next Add tries again.
    capacity_ += kGrowth;
    return true;
}

// The block comes from the heap, so the rectangles after the 32-byte header are suitably aligned boxes.
const Box* RectangleBuffer::Rectangles() const {
    return reinterpret_cast<const Box*>(block_.Data() + kHeaderBytes);
}

void RectangleBuffer::SetHeaderField(std::size_t offset, std::int32_t value) const {
    std::memcpy(block_.Data() + offset, &value, sizeof value);
}

} // namespace shapekit

/*
 * Builds a pixman region in place: boxes are written into a malloc block shaped like pixman's own,
 * and Finish hands it to a Region without copying. The destructor frees a block that was not
 * handed over.
 */
#include "shapekit/RegionBlock.h"

#include <cstdlib>
#include <utility>

namespace shapekit {

namespace {

std::size_t BytesFor(std::size_t capacity) {
    return sizeof(pixman_region32_data_t) + capacity * sizeof(pixman_box32_t);
}

} // namespace

std::optional<RegionBlock> RegionBlock::Create(std::size_t capacity) {
    auto* data = static_cast<pixman_region32_data_t*>(std::malloc(BytesFor(capacity)));
    if (!data) {
        return std::nullopt;
    }
    return RegionBlock(data, capacity);
}

std::optional<RegionBlock> RegionBlock::Grow(Region region, std::size_t capacity) {
    pixman_region32_t own = region.Release();
    // A single rectangle has no data block and lives in the extents alone, so it is copied into a
    // new block; capacity must be at least 1 here.
    if (!own.data) {
        auto block = Create(capacity);
        if (block) {
            block->Boxes()[0] = own.extents;
        }
        return block;
    }
    auto* grown = static_cast<pixman_region32_data_t*>(std::realloc(own.data, BytesFor(capacity)));
    if (!grown) {
        // A failed realloc leaves the old block allocated; the temporary Region made here frees it
        // at once.
        Region::Adopt(own);
        return std::nullopt;
    }
    return RegionBlock(grown, capacity);
}

RegionBlock::RegionBlock(RegionBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(other.capacity_) {}

RegionBlock::~RegionBlock() {
    std::free(data_);
}

bool RegionBlock::Resize(std::size_t capacity) {
    auto* resized = static_cast<pixman_region32_data_t*>(std::realloc(data_, BytesFor(capacity)));
    if (!resized) {
        return false;
    }
    data_ = resized;
    capacity_ = capacity;
    return true;
}

pixman_box32_t* RegionBlock::Boxes() {
    return reinterpret_cast<pixman_box32_t*>(data_ + 1);
}

const pixman_box32_t* RegionBlock::Boxes() const {
    return reinterpret_cast<const pixman_box32_t*>(data_ + 1);
}

Region RegionBlock::Finish(std::size_t count, const pixman_box32_t& extents) {
    pixman_region32_t region;
    region.extents = extents;
    // One box needs no block: extents must be that box, and data_ stays behind for the destructor
    // to free.
    if (count == 1) {
        region.data = nullptr;
        return Region::Adopt(region);
    }
    data_->size = static_cast<long>(capacity_);
    data_->numRects = static_cast<long>(count);
    // Nulling data_ keeps the destructor from freeing the boxes, so nothing may be written through
    // this block afterwards.
    region.data = std::exchange(data_, nullptr);
    return Region::Adopt(region);
}

} // namespace shapekit

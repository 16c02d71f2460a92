#pragma once

#include "shapekit/Region.h"

#include <cstddef>
#include <optional>
#include <pixman.h>

namespace shapekit {

// A pixman region being written directly into its own block of boxes. pixman keeps a region's boxes in one
// heap block after its data header (none for a single rectangle) and frees it with free(); this block is
// allocated, grown and, when the region ends up a single rectangle, freed the same way.
class RegionBlock {
public:
    // Room for capacity boxes, none of them written.
    static std::optional<RegionBlock> Create(std::size_t capacity);
    // Room for capacity boxes, the region's own boxes kept at the start.
    static std::optional<RegionBlock> Grow(Region region, std::size_t capacity);

    RegionBlock(RegionBlock&& other) noexcept;
    RegionBlock(const RegionBlock&) = delete;
    RegionBlock& operator=(const RegionBlock&) = delete;
    RegionBlock& operator=(RegionBlock&&) = delete;
    ~RegionBlock();

    // Keeps the boxes up to the smaller capacity. False leaves the block as it was.
    bool Resize(std::size_t capacity);

    std::size_t Capacity() const { return capacity_; }
    pixman_box32_t* Boxes();
    const pixman_box32_t* Boxes() const;
    // The region of the first count boxes, which must be in banded form and at least one.
    Region Finish(std::size_t count, const pixman_box32_t& extents);

private:
    RegionBlock(pixman_region32_data_t* data, std::size_t capacity) : data_(data), capacity_(capacity) {}

    pixman_region32_data_t* data_;
    std::size_t capacity_;
};

} // namespace shapekit

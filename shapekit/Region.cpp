/*
 * Wraps a pixman region so that its box storage has one owner. The destructor finishes region_
 * unconditionally, so moving or releasing puts a fresh empty region in place of the one given
 * away.
 */
#include "shapekit/Region.h"

namespace shapekit {

Region::Region() {
    pixman_region32_init(&region_);
}

std::optional<Region> Region::FromRectangles(const pixman_box32_t* rectangles, int count) {
    Region region;
    // init_rects overwrites the struct without freeing anything, so the constructor's region is
    // finished first.
    pixman_region32_fini(&region.region_);
    // init_rects leaves an initialised region behind even when it fails, so the destructor stays valid.
    if (!pixman_region32_init_rects(&region.region_, rectangles, count)) {
        return std::nullopt;
    }
    return region;
}

std::optional<Region> Region::Union(const Region& first, const Region& second) {
    Region result;
    if (!pixman_region32_union(&result.region_, &first.region_, &second.region_)) {
        return std::nullopt;
    }
    return result;
}

Region Region::Adopt(const pixman_region32_t& region) {
    Region adopted;
    pixman_region32_fini(&adopted.region_);
    // Copying the struct moves ownership of its boxes: the caller must not finish its own copy.
    adopted.region_ = region;
    return adopted;
}

pixman_region32_t Region::Release() {
    const pixman_region32_t released = region_;
    pixman_region32_init(&region_);
    return released;
}

// A pixman region is a value whose data block is owned by whichever struct holds the pointer.
Region::Region(Region&& other) noexcept : region_(other.region_) {
    pixman_region32_init(&other.region_);
}

Region& Region::operator=(Region&& other) noexcept {
    // Without this test, moving a region onto itself would leave it empty.
    if (this != &other) {
        pixman_region32_fini(&region_);
        region_ = other.region_;
        pixman_region32_init(&other.region_);
    }
    return *this;
}

Region::~Region() {
    pixman_region32_fini(&region_);
}

int Region::RectangleCount() const {
    return pixman_region32_n_rects(&region_);
}

const pixman_box32_t* Region::Rectangles() const {
    return pixman_region32_rectangles(&region_, nullptr);
}

pixman_box32_t Region::Extents() const {
    // An empty region's extents need not be zero in pixman, so they are not passed on.
    if (!pixman_region32_not_empty(&region_)) {
        return {0, 0, 0, 0};
    }
    return *pixman_region32_extents(&region_);
}

} // namespace shapekit

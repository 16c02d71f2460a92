#pragma once

#include <optional>
#include <pixman.h>

namespace shapekit {

// A set of pixels as a pixman region: rectangles sorted in bands from the top, left to right within a band,
// touching bands with the same runs joined into one.
class Region {
public:
    Region();
    // Nothing when pixman runs out of memory.
    static std::optional<Region> FromRectangles(const pixman_box32_t* rectangles, int count);
    static std::optional<Region> Union(const Region& first, const Region& second);
    // Takes over a region that pixman can work on and free: initialised, or built in pixman's own layout (one
    // heap block of the data header and its boxes, none for a single rectangle) in pixman's banded form.
    static Region Adopt(const pixman_region32_t& region);
    // Hands the pixman region over to the caller, who must finish it, and leaves this one empty.
    pixman_region32_t Release();

    Region(Region&& other) noexcept;
    Region& operator=(Region&& other) noexcept;
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    ~Region();

    int RectangleCount() const;
    const pixman_box32_t* Rectangles() const;
    // All zero when empty.
    pixman_box32_t Extents() const;
    const pixman_region32_t* Native() const { return &region_; }

private:
    pixman_region32_t region_;
};

} // namespace shapekit

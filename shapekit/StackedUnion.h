#pragma once

#include "shapekit/Region.h"

#include <cstddef>
#include <optional>
#include <pixman.h>
#include <span>

namespace shapekit {

// The union of two regions of which the second lies below the first: it starts no higher than the first's
// last row, and where they share that row, all of the first's runs in it lie left of the second's with a gap.
// Batches of one scan always lie so. Then the union is the first's bands followed by the second's, with the
// shared row's runs put together and equal neighbouring bands joined at the seam: the very rectangles
// pixman's union gives, got by growing the first region's block and copying only the second's rectangles.
// Other pairs go to pixman's union.
class StackedUnion {
public:
    // Nothing when memory runs out.
    static std::optional<Region> Unite(Region upper, const Region& lower);

private:
    using Boxes = std::span<const pixman_box32_t>;

    explicit StackedUnion(pixman_box32_t* output) : output_(output) {}

    static Boxes BoxesOf(const Region& region);
    static Boxes FirstBand(Boxes boxes);
    static Boxes LastBand(Boxes boxes);
    static bool Stacked(Boxes upper, Boxes lower);
    // Room for capacity boxes in the region's own block, its boxes kept; null when memory runs out.
    static pixman_region32_data_t* Grown(pixman_region32_t& region, std::size_t capacity);

    // The upper region's boxes are already in place at the start of the output.
    void Write(std::size_t upperCount, Boxes lower);
    // Takes bands already in place as they are.
    void Keep(Boxes bands);
    // Appends the runs of left and then right as one band from y1 to y2, joining it to the band before when
    // that one ends at y1 with the same runs. left may be the output's own boxes from the current end on.
    void AppendBand(Boxes left, Boxes right, int y1, int y2);
    // Appends whole bands that are in banded form already; only the first may join the band before.
    void AppendBands(Boxes bands);
    Boxes Previous() const;

    pixman_box32_t* output_;
    std::size_t count_ = 0;
    std::size_t previousBand_ = 0;
};

} // namespace shapekit

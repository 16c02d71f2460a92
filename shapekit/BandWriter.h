#pragma once

#include <cstddef>
#include <pixman.h>
#include <span>

namespace shapekit {

// Writes boxes in pixman's banded form into a block with room enough: bands from the top, each band's runs
// from the left, and a band that starts where the band before ends, with the same runs, joined to it.
class BandWriter {
public:
    using Boxes = std::span<const pixman_box32_t>;

    explicit BandWriter(pixman_box32_t* output) : output_(output) {}

    static Boxes FirstBand(Boxes boxes);
    static Boxes LastBand(Boxes boxes);

    // Takes bands already in banded form at the start of the output as they are.
    void Keep(Boxes bands);
    // Appends the runs of left and then right as one band from y1 to y2. left may be the output's own boxes
    // from the current end on: each is read before its place is written.
    void AppendBand(Boxes left, Boxes right, int y1, int y2);
    // Appends whole bands in banded form; only the first may join the band before.
    void AppendBands(Boxes bands);

    std::size_t Count() const { return count_; }

private:
    Boxes Previous() const { return {output_ + previousBand_, count_ - previousBand_}; }

    pixman_box32_t* output_;
    std::size_t count_ = 0;
    std::size_t previousBand_ = 0;
};

} // namespace shapekit

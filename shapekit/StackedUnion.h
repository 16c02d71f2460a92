#pragma once

#include "shapekit/BandWriter.h"
#include "shapekit/Region.h"

#include <optional>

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
    using Boxes = BandWriter::Boxes;

    static Boxes BoxesOf(const Region& region);
    static bool Stacked(Boxes upper, Boxes lower);
    // The upper region's boxes are already in place at the start of the writer's output.
    static void Write(BandWriter& writer, Boxes upper, Boxes lower);
};

} // namespace shapekit

#pragma once

#include "shapekit/BandWriter.h"
#include "shapekit/Region.h"
#include "shapekit/RegionBlock.h"

#include <cstddef>
#include <optional>
#include <pixman.h>

namespace shapekit {

// A region that batches of scan runs are appended to, one below the other, written straight into one block of
// boxes that grows geometrically: every run is copied once, so a scan costs time linear in its runs. A batch
// lies below when it starts no higher than the region's last row and, where it shares that row, all of the
// region's runs in it lie left of the batch's with a gap, as a scan's next batch always does. The shared
// row's runs are put together and each band equal to the one above it is joined to it, so the region is the
// very one pixman's union of the batches gives.
class AppendedRegion {
public:
    // For runs in scan order (RunRegion::InScanOrder).
    bool LiesBelow(const pixman_box32_t* runs, int count) const;
    // Runs in scan order that lie below, and their bounds. False when memory runs out; the region then holds
    // what it held.
    bool Append(const pixman_box32_t* runs, int count, const pixman_box32_t& bounds);
    // Everything appended, in a block cut down to its boxes; empty when nothing was. Leaves this one empty.
    Region Take();

private:
    using Boxes = BandWriter::Boxes;

    static constexpr std::size_t kFirstCapacity = 4096;

    bool Reserve(std::size_t capacity);
    Boxes Written();
    // Cuts the region's last band at the batch's first row and puts that row's runs after its own; returns
    // how many of the batch's runs that took.
    static std::size_t JoinSharedRow(BandWriter& writer, Boxes written, Boxes batch);

    std::optional<RegionBlock> block_;
    std::size_t count_ = 0;
    pixman_box32_t extents_{};
};

} // namespace shapekit

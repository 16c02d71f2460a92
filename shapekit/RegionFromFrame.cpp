#include "shapekit/RegionFromFrame.h"

#include "shapekit/BalancedRegionUnion.h"
#include "shapekit/FrameScanner.h"

namespace shapekit {

std::optional<Region> RegionFromFrame(const BitmapFrame& frame, Colour transparent, Colour tolerance,
                                      Allocator& allocator) {
    BalancedRegionUnion regions;
    if (!FrameScanner::Scan(frame, transparent, tolerance, allocator, regions)) {
        return std::nullopt;
    }
    return regions.Take();
}

} // namespace shapekit

/*
 * Runs one frame scan into a local ScanRegionUnion and takes the finished region from it, or gives
 * nothing when the scan reports failure.
 */
#include "shapekit/RegionFromFrame.h"

#include "shapekit/FrameScanner.h"
#include "shapekit/ScanRegionUnion.h"

namespace shapekit {

std::optional<Region> RegionFromFrame(const BitmapFrame& frame, Colour transparent, Colour tolerance,
                                      Allocator& allocator) {
    ScanRegionUnion regions;
    if (!FrameScanner::Scan(frame, transparent, tolerance, allocator, regions)) {
        return std::nullopt;
    }
    return regions.Take();
}

} // namespace shapekit

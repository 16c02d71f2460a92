/*
 * Sorts incoming batches into two partial regions, one grown by appending and one for batches that
 * do not lie below it in scan order. Take joins the two after the last batch.
 */
#include "shapekit/ScanRegionUnion.h"

#include "shapekit/RunRegion.h"

namespace shapekit {

bool ScanRegionUnion::TakeBatch(const RectangleBuffer& batch) {
    // Set before the batch is looked at, so that an empty batch counts as taken as well.
    taken_ = true;
    const pixman_box32_t* runs = batch.Rectangles();
    const int count = batch.Count();
    if (RunRegion::InScanOrder(runs, count) && appended_.LiesBelow(runs, count)) {
        if (!appended_.Append(runs, count, batch.Bounds())) {
            failed_ = true;
            return false;
        }
        return true;
    }
    anyOverlapping_ = true;
    return overlapping_.TakeBatch(batch);
}

std::optional<Region> ScanRegionUnion::Take() {
    // A failed append is remembered, so later batches cannot hide it.
    if (!taken_ || failed_) {
        return std::nullopt;
    }
    Region appended = appended_.Take();
    if (!anyOverlapping_) {
        return appended;
    }
    const auto overlapping = overlapping_.Take();
    if (!overlapping) {
        return std::nullopt;
    }
    return Region::Union(appended, *overlapping);
}

} // namespace shapekit

/*
 * Builds a region from each batch and holds the regions in slots, merging them as new ones arrive.
 * Add places a region in the first empty slot, merging it with each full one it passes, and Take
 * drains the slots into one result. A failure on the way sets a flag that stays set, and Take then
 * returns nothing.
 */
#include "shapekit/BalancedRegionUnion.h"

#include "shapekit/RunRegion.h"
#include "shapekit/StackedUnion.h"

#include <utility>

namespace shapekit {

bool BalancedRegionUnion::TakeBatch(const RectangleBuffer& batch) {
    auto region = RunRegion::FromBatch(batch);
    if (!region) {
        failed_ = true;
        return false;
    }
    return Add(std::move(*region));
}

bool BalancedRegionUnion::Add(Region region) {
    Region carry = std::move(region);
    for (auto& level : levels_) {
        if (!level) {
            level = std::move(carry);
            return true;
        }
        auto merged = StackedUnion::Unite(std::move(*level), carry);
        // Moving the region out leaves the optional engaged, so only the reset marks the slot
        // empty for later batches.
        level.reset();
        if (!merged) {
            failed_ = true;
            return false;
        }
        carry = std::move(*merged);
    }
    // 2^64 batches cannot be reached.
    failed_ = true;
    return false;
}

std::optional<Region> BalancedRegionUnion::Take() {
    std::optional<Region> result;
    for (auto& level : levels_) {
        if (!level) {
            continue;
        }
        if (!result) {
            result = std::move(level);
            level.reset();
            continue;
        }
        // Goes from low slots to high, so the region in the slot holds older batches than the
        // result and comes first.
        auto merged = StackedUnion::Unite(std::move(*level), *result);
        level.reset();
        if (!merged) {
            failed_ = true;
            break;
        }
        result = std::move(*merged);
    }
    if (failed_) {
        return std::nullopt;
    }
    return result;
}

} // namespace shapekit

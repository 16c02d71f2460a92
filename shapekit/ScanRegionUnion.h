#pragma once

#include "shapekit/AppendedRegion.h"
#include "shapekit/BalancedRegionUnion.h"
#include "shapekit/BatchSink.h"

#include <optional>

namespace shapekit {

// The union of a scan's batches. Each batch of runs in scan order that lies below the ones before is appended
// to one growing region, which is every batch of one scan; any other batch is united with the rest in the
// balanced order, and the two parts are united at the end.
class ScanRegionUnion final : public BatchSink {
public:
    bool TakeBatch(const RectangleBuffer& batch) override;
    // The union of every batch; nothing when none was taken or memory ran out.
    std::optional<Region> Take();

private:
    AppendedRegion appended_;
    BalancedRegionUnion overlapping_;
    bool taken_ = false;
    bool anyOverlapping_ = false;
    bool failed_ = false;
};

} // namespace shapekit

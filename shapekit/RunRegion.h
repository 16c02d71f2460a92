#pragma once

#include "shapekit/RectangleBuffer.h"
#include "shapekit/Region.h"

#include <optional>

namespace shapekit {

// The region of a batch of rectangles. Runs as a scan makes them (one row high, rows from the top, each row's
// runs from the left with gaps between them) are in banded form already but for joining equal rows, so the
// region is written directly; any other batch goes through pixman.
class RunRegion {
public:
    // Nothing when memory runs out.
    static std::optional<Region> FromBatch(const RectangleBuffer& batch);
    static bool InScanOrder(const pixman_box32_t* runs, int count);
};

} // namespace shapekit

#pragma once

#include "shapekit/BatchSink.h"
#include "shapekit/GdiObjects.h"

#include <array>
#include <windows.h>

namespace shapekit {

// The GDI twin of BalancedRegionUnion: each batch becomes a region with ExtCreateRegion, read straight from
// the rectangle buffer, whose header is a RGNDATAHEADER; the regions are united with CombineRgn like a binary
// counter, slot k holding the union of 2^k batches, so that no rectangle is copied once per later batch.
class GdiRegionUnion final : public BatchSink {
public:
    bool TakeBatch(const RectangleBuffer& batch) override;
    // The union of every batch; null when none came or GDI failed. The caller owns it.
    HRGN Take();

private:
    static constexpr int kLevels = 64;

    bool Carry(GdiObject<HRGN> region);

    std::array<GdiObject<HRGN>, kLevels> levels_;
    bool failed_ = false;
};

} // namespace shapekit

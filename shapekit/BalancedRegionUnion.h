#pragma once

#include "shapekit/BatchSink.h"
#include "shapekit/Region.h"

#include <array>
#include <cstdint>
#include <optional>

namespace shapekit {

// Makes a region of each batch and unites the batches like a binary counter: slot k holds the union of 2^k
// batches, and a new batch carries upwards through the occupied slots. Every rectangle takes part in about
// log2(batches) unions instead of one union per later batch, which keeps noisy pictures near-linear.
class BalancedRegionUnion final : public BatchSink {
public:
    bool TakeBatch(const RectangleBuffer& batch) override;
    bool Add(Region region);
    // The union of everything added; nothing when nothing was added or a union ran out of memory.
    std::optional<Region> Take();

private:
    static constexpr int kLevels = 64;

    std::array<std::optional<Region>, kLevels> levels_;
    bool failed_ = false;
};

} // namespace shapekit

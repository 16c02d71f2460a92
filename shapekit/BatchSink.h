#pragma once

#include "shapekit/RectangleBuffer.h"

namespace shapekit {

// Takes each batch of rectangles the scan flushes.
class BatchSink {
public:
    // False when the batch cannot be taken (memory ran out); the scan then stops.
    virtual bool TakeBatch(const RectangleBuffer& batch) = 0;

protected:
    ~BatchSink() = default;
};

} // namespace shapekit

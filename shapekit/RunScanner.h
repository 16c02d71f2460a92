#pragma once

#include "shapekit/BatchSink.h"
#include "shapekit/ColourRange.h"
#include "shapekit/RectangleBuffer.h"

#include <cstdint>

namespace shapekit {

// Turns rows of 32-bit pixels into one rectangle per run of non-transparent pixels (runs never join across
// rows), collected in a rectangle buffer that is handed to the sink whenever it holds 2000 rectangles and
// once more at the end, then cleared.
class RunScanner {
public:
    static constexpr int kBatchRectangles = 2000;

    RunScanner(const ColourRange& range, RectangleBuffer& buffer, BatchSink& sink);

    // The runs of pixels[from] to pixels[width - 1]; the pixels before from count as transparent. False when
    // the buffer could not grow or the sink refused a batch.
    bool ScanRow(const std::uint32_t* pixels, int from, int width, int y);
    // The last flush, also when the buffer is empty.
    bool Finish();

private:
    // Pixels classified at once, in words of 64.
    static constexpr int kBlockPixels = 1024;

    bool AddRun(int left, int right, int y);
    bool Flush();

    const ColourRange& range_;
    RectangleBuffer& buffer_;
    BatchSink& sink_;
};

} // namespace shapekit

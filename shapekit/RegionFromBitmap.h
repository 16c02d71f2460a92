#pragma once

#include "shapekit/Allocator.h"
#include "shapekit/BatchSink.h"
#include "shapekit/Bitmap.h"
#include "shapekit/Colour.h"
#include "shapekit/Region.h"

#include <optional>

namespace shapekit {

// 16 added to each of red, green and blue.
inline constexpr Colour kTransparentTolerance{0x10, 0x10, 0x10};

// Hands the sink one rectangle per run of pixels outside the transparent colour range, in batches of at most
// 2000 and a last batch that may be empty. The colour is first written into the bitmap's top-left pixel and
// read back through a 32-bit image, so that the range starts at the colour as the bitmap's format holds it;
// that pixel therefore always counts as transparent. False when the bitmap is null, memory runs out or the
// sink refuses a batch.
bool ScanBitmap(Bitmap* bitmap, Colour transparent, Colour tolerance, Allocator& allocator, BatchSink& sink);

// The union of those rectangles, the batches united in a balanced order. Nothing when the scan fails.
std::optional<Region> RegionFromBitmap(Bitmap* bitmap, Colour transparent, Colour tolerance,
                                       Allocator& allocator);

} // namespace shapekit

#pragma once

#include "shapekit/Allocator.h"
#include "shapekit/BitmapFrame.h"
#include "shapekit/Colour.h"
#include "shapekit/Region.h"

#include <optional>

namespace shapekit {

// The union of the rectangles FrameScanner finds, each batch appended to the region of the ones above it.
// Nothing when the scan fails.
std::optional<Region> RegionFromFrame(const BitmapFrame& frame, Colour transparent, Colour tolerance,
                                      Allocator& allocator);

} // namespace shapekit

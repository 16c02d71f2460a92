#pragma once

#include "shapekit/Allocator.h"
#include "shapekit/Bitmap.h"
#include "shapekit/Colour.h"
#include "shapekit/Region.h"

#include <optional>

namespace shapekit {

// 16 added to each of red, green and blue.
inline constexpr Colour kTransparentTolerance{0x10, 0x10, 0x10};

// The region of the bitmap's pixels outside the transparent colour range. The colour is first written into
// the bitmap's top-left pixel and read back through a 32-bit image, so that the range starts at the colour as
// the bitmap's format holds it; that pixel therefore always counts as transparent. Nothing when the bitmap is
// null or memory runs out.
std::optional<Region> RegionFromBitmap(Bitmap* bitmap, Colour transparent, Colour tolerance,
                                       Allocator& allocator);

} // namespace shapekit

#pragma once

#include "shapekit/Allocator.h"
#include "shapekit/Colour.h"
#include "shapekit/Region.h"
#include "shapekit/ScreenDpi.h"
#include "shapekit/shapekit.h"

#include <cstdint>
#include <optional>

namespace shapekit {

// The region of one frame of a bitmap picture; see PictureToRegion in shapekit.h. Every pixel of the frame
// outside the picture or its bitmap (a frame beyond the frame count, or a picture reporting more pixels than
// its bitmap has) counts as transparent.
std::optional<Region> PictureToRegion(SkPicture** reference, Colour transparent, std::int32_t frameCount,
                                      std::int32_t frameNumber, ScreenDpi dpi, Allocator& allocator);

} // namespace shapekit

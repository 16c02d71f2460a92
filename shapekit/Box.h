#pragma once

// The rectangle the scan writes: left, top, right, bottom as 32-bit integers, the layout of a region-data
// rectangle on both graphics layers. On Linux it is pixman's own box, so the batches go to pixman as they
// are; Windows has no pixman, and GDI reads the same 16 bytes as a RECT.
#if defined(_WIN32)
#include <cstdint>
#else
#include <pixman.h>
#endif

namespace shapekit {

#if defined(_WIN32)
struct Box {
    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    std::int32_t y2;
};
#else
using Box = pixman_box32_t;
#endif

} // namespace shapekit

#pragma once

#include "shapekit/Bitmap.h"
#include "shapekit/Colour.h"

#include <optional>

namespace shapekit {

// A drawing surface in memory: it draws on whichever bitmap is selected into it, and on nothing while none
// is.
class MemorySurface {
public:
    // Returns the bitmap selected before.
    Bitmap* Select(Bitmap* bitmap);

    // False outside the selected bitmap.
    bool SetPixel(int x, int y, Colour colour);
    // Nothing outside the selected bitmap.
    std::optional<Colour> PixelAt(int x, int y) const;
    // A block copy from source's bitmap, clipped to both; false when either surface has no bitmap.
    bool CopyFrom(int x, int y, int width, int height, const MemorySurface& source, int sourceX, int sourceY);

private:
    Bitmap* bitmap_ = nullptr;
};

} // namespace shapekit

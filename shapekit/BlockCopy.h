#pragma once

#include "shapekit/Bitmap.h"

namespace shapekit {

// Copies a width x height block of source at (sourceX, sourceY) to (x, y) of target, converting between
// formats. The block is clipped to both bitmaps; target pixels outside what remains keep their values.
void CopyBlock(Bitmap& target, int x, int y, int width, int height, const Bitmap& source, int sourceX,
               int sourceY);

} // namespace shapekit

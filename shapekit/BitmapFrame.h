#pragma once

#include "shapekit/Bitmap.h"

namespace shapekit {

// The part of a bitmap that a region is made of: width x height pixels whose row y is the bitmap's row top +
// y. Only rows 0 to rows - 1 are read from the bitmap; those rows' pixels that the bitmap does not have, and
// all rows from rows on, count as transparent. The bitmap is only read.
struct BitmapFrame {
    Bitmap* bitmap = nullptr;
    int width = 0;
    int height = 0;
    int top = 0;
    int rows = 0;

    static BitmapFrame Whole(Bitmap& bitmap) {
        return {&bitmap, bitmap.Width(), bitmap.Height(), 0, bitmap.Height()};
    }
};

} // namespace shapekit

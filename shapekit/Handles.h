#pragma once

// What the public header's opaque handles are.

#include "shapekit/Bitmap.h"
#include "shapekit/Region.h"

struct SkBitmap {
    shapekit::Bitmap bitmap;
};

struct SkRegion {
    shapekit::Region region;
};

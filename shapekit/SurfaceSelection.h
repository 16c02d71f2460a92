#pragma once

#include "shapekit/Bitmap.h"
#include "shapekit/MemorySurface.h"

namespace shapekit {

// Selects a bitmap into a surface for one scope and puts the previous one back at its end.
class SurfaceSelection {
public:
    SurfaceSelection(MemorySurface& surface, Bitmap& bitmap);
    SurfaceSelection(const SurfaceSelection&) = delete;
    SurfaceSelection& operator=(const SurfaceSelection&) = delete;
    ~SurfaceSelection();

private:
    MemorySurface& surface_;
    Bitmap* previous_;
};

} // namespace shapekit

/*
 * Keeps the pointer Select returns on construction and passes it to Select again on destruction.
 */
#include "shapekit/SurfaceSelection.h"

namespace shapekit {

SurfaceSelection::SurfaceSelection(MemorySurface& surface, Bitmap& bitmap)
    : surface_(surface), previous_(surface.Select(&bitmap)) {}

SurfaceSelection::~SurfaceSelection() {
    surface_.Select(previous_);
}

} // namespace shapekit

#pragma once

#include "shapekit/Colour.h"

#include <windows.h>

namespace shapekit {

// The region of the bitmap's pixels outside the transparent colour range, on GDI: the bitmap is copied into a
// 32-bit bottom-up DIB section whose bits the shared RunScanner reads, and the batches are united by
// GdiRegionUnion. The transparent colour is first written into the bitmap's top-left pixel and read back
// through the DIB, so the range starts at the colour as the bitmap's format holds it, and that pixel always
// counts as transparent. Null when the bitmap is null or a working object cannot be made.
HRGN GdiRegionFromBitmap(HBITMAP bitmap, COLORREF transparent, Colour tolerance);

} // namespace shapekit

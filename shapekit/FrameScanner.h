#pragma once

#include "shapekit/Allocator.h"
#include "shapekit/BatchSink.h"
#include "shapekit/BitmapFrame.h"
#include "shapekit/Colour.h"
#include "shapekit/Image32.h"
#include "shapekit/MemorySurface.h"
#include "shapekit/RunScanner.h"

#include <optional>

namespace shapekit {

// Hands the sink one rectangle per run of frame pixels outside the transparent colour range, in batches of at
// most 2000 and a last batch that may be empty. The range starts at the transparent colour as the bitmap's
// format holds it (written into a pixel of that format and read back through a 32-bit image), and the frame's
// top-left pixel takes that colour, so it always counts as transparent.
//
// A 32-bit bitmap is scanned where it lies, its pixels being the 32-bit image's already. Any other format
// goes through the 32-bit image a band of rows at a time, small enough to stay in the cache between the copy
// into it and the scan of it. The rectangles are the same as from one image of the whole frame either way.
class FrameScanner {
public:
    // False when the frame has no bitmap or no pixel, memory runs out or the sink refuses a batch.
    static bool Scan(const BitmapFrame& frame, Colour transparent, Colour tolerance, Allocator& allocator,
                     BatchSink& sink);

private:
    static constexpr int kBandBytes = 256 * 1024;

    // Without an image the frame's bitmap is scanned in place.
    FrameScanner(const BitmapFrame& frame, Image32* image, Colour low, RunScanner& scanner);

    // Read back from a pixel of the model's format, through the image unless that format is 32-bit itself.
    static std::optional<Colour> Normalised(const Bitmap& model, Image32* image, Colour transparent,
                                            Allocator& allocator);
    bool RunInPlace();
    bool RunInBands();
    void LoadBand(MemorySurface& imageSurface, MemorySurface& bitmapSurface, int band, int rows);

    const BitmapFrame& frame_;
    Image32* image_;
    Colour low_;
    RunScanner& scanner_;
    // Frame rows that the bitmap can give.
    int readable_;
};

} // namespace shapekit

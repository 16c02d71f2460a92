#pragma once

#include "shapekit/ScreenDpi.h"
#include "shapekit/shapekit.h"

#include <cstdint>

namespace shapekit {

// shapekit's own picture: a bitmap it refers to (and does not own) and a size in HIMETRIC units.
class BitmapPicture {
public:
    // The bitmap's pixel size at the given DPI; a null bitmap gives an empty picture.
    BitmapPicture(SkBitmap* bitmap, ScreenDpi dpi);

    SkPicture* AsPicture() { return &picture_; }
    // The BitmapPicture behind a picture, or null when the picture was not made here.
    static BitmapPicture* FromPicture(SkPicture* picture);

private:
    static SkBitmap* SHAPEKIT_CALL Handle(SkPicture* self);
    static std::int32_t SHAPEKIT_CALL Width(SkPicture* self);
    static std::int32_t SHAPEKIT_CALL Height(SkPicture* self);
    static std::int32_t SHAPEKIT_CALL Type(SkPicture* self);

    static const SkPictureTable kTable;

    // First, so that a pointer to it is a pointer to the whole object.
    SkPicture picture_;
    SkBitmap* bitmap_;
    std::int32_t himetricWidth_;
    std::int32_t himetricHeight_;
};

} // namespace shapekit

/*
 * Presents a bitmap as a picture that callers use through a table of functions. Each picture
 * points at the shared kTable, and the table's functions turn the SkPicture back into the whole
 * object with FromPicture. The HIMETRIC size is worked out once, in the constructor, and only read
 * afterwards.
 */
#include "shapekit/BitmapPicture.h"

#include "shapekit/Handles.h"
#include "shapekit/Himetric.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace shapekit {

namespace {

// Capped because the result can pass 32 bits: 1,000,000 pixels at 1 per inch give 2,540,000,000.
std::int32_t HimetricOf(int pixels, std::int32_t pixelsPerInch) {
    const std::int64_t himetric = Himetric::FromPixels(pixels, pixelsPerInch);
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(himetric, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

const SkPictureTable BitmapPicture::kTable{&BitmapPicture::Handle, &BitmapPicture::Width,
                                           &BitmapPicture::Height, &BitmapPicture::Type};

BitmapPicture::BitmapPicture(SkBitmap* bitmap, ScreenDpi dpi)
    : picture_{&kTable}, bitmap_(bitmap),
      himetricWidth_(bitmap ? HimetricOf(bitmap->bitmap.Width(), dpi.X()) : 0),
      himetricHeight_(bitmap ? HimetricOf(bitmap->bitmap.Height(), dpi.Y()) : 0) {}

BitmapPicture* BitmapPicture::FromPicture(SkPicture* picture) {
    // The cast below holds only while the class keeps standard layout, which a virtual function
    // would end.
    static_assert(std::is_standard_layout_v<BitmapPicture>);
    // The table's address marks the pictures made here, so it is compared before the cast.
    if (!picture || picture->table != &kTable) {
        return nullptr;
    }
    return reinterpret_cast<BitmapPicture*>(picture);
}

SkBitmap* SHAPEKIT_CALL BitmapPicture::Handle(SkPicture* self) {
    return FromPicture(self)->bitmap_;
}

std::int32_t SHAPEKIT_CALL BitmapPicture::Width(SkPicture* self) {
    return FromPicture(self)->himetricWidth_;
}

std::int32_t SHAPEKIT_CALL BitmapPicture::Height(SkPicture* self) {
    return FromPicture(self)->himetricHeight_;
}

std::int32_t SHAPEKIT_CALL BitmapPicture::Type(SkPicture* self) {
    return FromPicture(self)->bitmap_ ? SK_PICTURE_BITMAP : SK_PICTURE_NONE;
}

} // namespace shapekit

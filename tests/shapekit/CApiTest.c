/* The public header from C: a picture of the caller's own, the default DPI, and a region read back. */
#include "shapekit/shapekit.h"

#include <stdio.h>

/* The base has to stay the first member: the callbacks get a pointer to it and cast it back to the
   whole picture. */
typedef struct InchPicture {
    SkPicture base;
    SkBitmap* bitmap;
} InchPicture;

static SkBitmap* SHAPEKIT_CALL InchHandle(SkPicture* self) {
    return ((InchPicture*)self)->bitmap;
}
static int32_t SHAPEKIT_CALL InchSize(SkPicture* self) {
    (void)self;
    return 2540; /* one inch */
}
static int32_t SHAPEKIT_CALL InchType(SkPicture* self) {
    (void)self;
    return SK_PICTURE_BITMAP;
}

/* InchSize fills both size entries, so the picture is one inch square. */
static const SkPictureTable inchTable = {InchHandle, InchSize, InchSize, InchType};

static int failures = 0;

/* A failed check is counted and the program goes on; the count decides the exit status at the end. */
static void Check(int condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main(void) {
    enum { kSide = 200 };
    static uint8_t pixels[kSide * kSide];
    const uint32_t palette[2] = {0xFF00FF, 0x000000};
    int i;
    for (i = 0; i < kSide * kSide; ++i) {
        pixels[i] = 1;
    }
    pixels[kSide + 5] = 0; /* one transparent pixel at (5, 1) */

    SkBitmap* bitmap = SkCreateBitmap(SK_FORMAT_INDEXED8, kSide, kSide, pixels, 0, palette, 2);
    Check(bitmap != NULL, "bitmap made");

    InchPicture picture = {{&inchTable}, bitmap};
    SkPicture* reference = &picture.base;
    SkRegion* region = PictureToRegion(&reference, 0xFF00FF, 0, 0);
    Check(region != NULL, "region made");

    SkRect box;
    SkGetRegionBox(region, &box);
    /* The bitmap is 200 pixels wide but the picture measures 96, so the region is cut off there.
       The pixels are not scaled: the hole at (5, 1) is found at the same place below. */
    Check(box.left == 0 && box.top == 0 && box.right == 96 && box.bottom == 96,
          "one inch is 96 pixels until set");

    SkRect rects[4];
    const int32_t count = SkGetRegionRects(region, rects, 4);
    Check(count == 4, "four rectangles");
    /* Pixel (0, 0) is opaque in the bitmap, yet row 0 is expected to start at x = 1. The box still
       starts at 0 because the rows below do. */
    Check(rects[0].left == 1 && rects[0].right == 96 && rects[0].bottom == 1, "row 0 from x = 1");
    Check(rects[1].right == 5 && rects[2].left == 6 && rects[1].top == 1, "row 1 split at x = 5");
    Check(rects[3].top == 2 && rects[3].bottom == 96, "the rows below joined");
    SkDeleteRegion(region);

    /* Has to follow the checks above, which count on the default of 96. */
    Check(SkSetScreenDpi(48, 48) == 1, "dpi set");
    region = PictureToRegion(&reference, 0xFF00FF, 0, 0);
    SkGetRegionBox(region, &box);
    Check(box.right == 48 && box.bottom == 48, "one inch is 48 pixels at 48 dpi");
    SkDeleteRegion(region);

    /* Deleted last, since the picture hands out this bitmap for both conversions. */
    SkDeleteBitmap(bitmap);
    return failures == 0 ? 0 : 1;
}

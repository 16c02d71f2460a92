/* A two-pixel picture whose first pixel is transparent: its region is the one other pixel. */
#include <shapekit/shapekit.h>
#include <stdio.h>

int main(void) {
    const uint32_t pixels[2] = {0x000000, 0xFFFFFF};
    SkBitmap* bitmap = SkCreateBitmap(SK_FORMAT_RGB32, 2, 1, pixels, 0, NULL, 0);
    SkPicture* picture = SkCreatePicture(bitmap);
    SkRegion* region = PictureToRegion(&picture, 0x000000, 0, 0);
    SkRect box;
    const int rects = SkGetRegionBox(region, &box);
    SkDeleteRegion(region);
    SkDeletePicture(picture);
    SkDeleteBitmap(bitmap);
    printf("%d rectangle(s)\n", rects);
    return rects == 1 ? 0 : 1;
}

/*
 * shapekit: turns one frame of a picture into a window region for shaped windows and buttons.
 *
 * Plain C; every function may be called from C or C++. Nothing here throws or keeps state between calls,
 * except the screen's logical DPI (SkSetScreenDpi), which stands in for the display the regions are made for.
 *
 * Ownership, in one place:
 *   - A region returned by PictureToRegion belongs to the caller, who deletes it with SkDeleteRegion (or
 * hands it to a window toolkit after reading its rectangles).
 *   - A bitmap made by SkCreateBitmap belongs to the caller and is deleted with SkDeleteBitmap.
 *   - A picture made by SkCreatePicture belongs to the caller and is deleted with SkDeletePicture. It only
 *     refers to its bitmap: keep the bitmap alive as long as the picture is used, and delete both yourself.
 *   - A picture supplied by the caller (see SkPicture) stays the caller's; shapekit only calls its table.
 *
 * Colours are 32-bit values with red in the low byte, green in the second byte and blue in the third
 * (r + 256 * g + 65536 * b); the high byte is ignored.
 */
#ifndef SHAPEKIT_SHAPEKIT_H
#define SHAPEKIT_SHAPEKIT_H

#include <stdint.h>

#if defined(_WIN32)
/* The DLL's export table gives the plain names in both architectures (see shapekit/CMakeLists.txt). */
#if defined(SHAPEKIT_BUILDING)
#define SHAPEKIT_API
#else
#define SHAPEKIT_API __declspec(dllimport)
#endif
#define SHAPEKIT_CALL __stdcall
#else
#define SHAPEKIT_API __attribute__((visibility("default")))
#define SHAPEKIT_CALL
#endif

#if defined(_WIN32)
#include <olectl.h>
#include <windows.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
/*
 * Windows: the region of one frame of an OLE picture, as a GDI region that belongs to the caller
 * (DeleteObject, or SetWindowRgn, which takes it over). picture refers to any picture object the caller holds
 * (an automation caller passes its IPictureDisp); the library asks it for IPicture. Colours are COLORREF.
 * Null for a null reference, a picture that holds no bitmap (icons and metafiles too) or when GDI runs out;
 * an all-transparent frame gives an empty region. Frames and the tolerance work as for the POSIX
 * PictureToRegion below.
 */
SHAPEKIT_API HRGN SHAPEKIT_CALL PictureToRegion(IPicture** picture, COLORREF transparentColour,
                                                long frameCount, long frameNumber);
#else

typedef struct SkBitmap SkBitmap;
typedef struct SkRegion SkRegion;
typedef struct SkPicture SkPicture;

/* A rectangle in pixels; right and bottom are exclusive. */
typedef struct SkRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} SkRect;

/* Pixel formats of SkCreateBitmap. Rows are given from the top; within a row pixels go left to right. */
#define SK_FORMAT_INDEXED1 1 /* 1 bit per pixel, palette of 2, leftmost pixel in the most significant bit */
#define SK_FORMAT_INDEXED4 2 /* 4 bits per pixel, palette of 16, leftmost pixel in the high nibble */
#define SK_FORMAT_INDEXED8 3 /* 1 byte per pixel, palette of 256 */
#define SK_FORMAT_RGB565 4   /* little-endian 16-bit words: red bits 11-15, green 5-10, blue 0-4 */
#define SK_FORMAT_RGB555                                                                                     \
    5                     /* little-endian 16-bit words: red bits 10-14, green 5-9, blue 0-4, bit 15 unused */
#define SK_FORMAT_RGB24 6 /* 3 bytes per pixel: blue, green, red */
#define SK_FORMAT_RGB32 7 /* 4 bytes per pixel: blue, green, red, unused */

/* Kinds a picture reports through its Type entry. Only bitmap pictures give a region. */
#define SK_PICTURE_NONE 0
#define SK_PICTURE_BITMAP 1
#define SK_PICTURE_METAFILE 2
#define SK_PICTURE_ICON 3
#define SK_PICTURE_ENHMETAFILE 4

/*
 * A picture is anything whose first member points at this table. A caller supplies its own picture by
 * embedding SkPicture as the first member of its own struct and filling a table; every entry must be set.
 * Widths and heights are HIMETRIC units (hundredths of a millimetre), as picture objects report them.
 */
typedef struct SkPictureTable {
    SkBitmap*(SHAPEKIT_CALL* Handle)(SkPicture* self); /* the bitmap; null when the picture holds none */
    int32_t(SHAPEKIT_CALL* Width)(SkPicture* self);
    int32_t(SHAPEKIT_CALL* Height)(SkPicture* self);
    int32_t(SHAPEKIT_CALL* Type)(SkPicture* self); /* one of SK_PICTURE_... */
} SkPictureTable;

struct SkPicture {
    const SkPictureTable* table;
};

/*
 * The region of the pixels of one frame of the picture whose colour is not the transparent colour, give or
 * take 16 on each of red, green and blue (upwards only). The frame's top-left pixel always counts as
 * transparent. frameCount <= 0 treats the whole picture as one frame; frameNumber <= 0 means the first frame.
 * Rows of a frame that lie below the picture (frame number beyond the frame count) count as transparent.
 * Coordinates are frame pixels, origin at the frame's top-left corner.
 *
 * Returns null when picture or *picture is null, when the picture is not a bitmap picture (icons and
 * metafiles give null), when its bitmap is null, when the frame has no pixel, or when memory runs out. An
 * all-transparent frame gives an empty region, not null. The region belongs to the caller: SkDeleteRegion.
 */
SHAPEKIT_API SkRegion* SHAPEKIT_CALL PictureToRegion(SkPicture** picture, uint32_t transparentColour,
                                                     int32_t frameCount, int32_t frameNumber);

/*
 * A bitmap of width x height pixels in one of the SK_FORMAT_... formats, copied from pixels whose rows are
 * stride bytes apart (0: rows packed to whole bytes with no padding). Indexed formats need a palette of
 * 1 to 2^bits colours; missing entries are black. Other formats ignore the palette. Null on bad arguments or
 * when memory runs out. Delete it with SkDeleteBitmap.
 */
SHAPEKIT_API SkBitmap* SHAPEKIT_CALL SkCreateBitmap(int32_t format, int32_t width, int32_t height,
                                                    const void* pixels, int32_t stride,
                                                    const uint32_t* palette, int32_t paletteCount);
SHAPEKIT_API void SHAPEKIT_CALL SkDeleteBitmap(SkBitmap* bitmap);

/*
 * A bitmap picture over the bitmap, reporting the bitmap's size converted to HIMETRIC at the logical DPI
 * current when the picture is made. A null bitmap gives an empty picture (type SK_PICTURE_NONE). The picture
 * does not own the bitmap. Delete it with SkDeletePicture, which ignores pictures it did not make.
 */
SHAPEKIT_API SkPicture* SHAPEKIT_CALL SkCreatePicture(SkBitmap* bitmap);
SHAPEKIT_API void SHAPEKIT_CALL SkDeletePicture(SkPicture* picture);

/* Number of rectangles of the region; 0 for an empty or null region. */
SHAPEKIT_API int32_t SHAPEKIT_CALL SkGetRegionRectCount(const SkRegion* region);
/*
 * Copies up to capacity rectangles, sorted top to bottom and then left to right, into rects and returns the
 * region's whole rectangle count. Rows of identical runs come back joined into one rectangle.
 */
SHAPEKIT_API int32_t SHAPEKIT_CALL SkGetRegionRects(const SkRegion* region, SkRect* rects, int32_t capacity);
/* Writes the bounding box (all zero when empty) and returns the rectangle count. */
SHAPEKIT_API int32_t SHAPEKIT_CALL SkGetRegionBox(const SkRegion* region, SkRect* box);
SHAPEKIT_API void SHAPEKIT_CALL SkDeleteRegion(SkRegion* region);

/* The screen's logical pixels per inch used to convert HIMETRIC sizes; 96 each until set. Returns 1 when set,
 * 0 (and keeps the old values) when either value is not positive. */
SHAPEKIT_API int32_t SHAPEKIT_CALL SkSetScreenDpi(int32_t dpiX, int32_t dpiY);
#endif

#ifdef __cplusplus
}
#endif

#endif

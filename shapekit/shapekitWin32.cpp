// The library's Windows boundary: PictureToRegion over an OLE picture, returning a GDI region. No exception
// crosses it.

#include "shapekit/GdiObjects.h"
#include "shapekit/GdiRegionFromBitmap.h"
#include "shapekit/shapekit.h"

#include <olectl.h>

namespace {

constexpr long kHimetricPerInch = 2540;

// HIMETRIC to pixels at the screen's logical DPI, rounded to nearest.
long ToPixels(long himetric, int pixelsPerInch) {
    return MulDiv(himetric, pixelsPerInch, kHimetricPerInch);
}

struct PictureBitmap {
    HBITMAP bitmap = nullptr;
    long width = 0;
    long height = 0;
};

// The picture's bitmap and its size in pixels; no bitmap for an icon, a metafile or an empty picture.
PictureBitmap ReadPicture(IUnknown* object) {
    IPicture* picture = nullptr;
    if (FAILED(object->QueryInterface(IID_IPicture, reinterpret_cast<void**>(&picture))) ||
        picture == nullptr) {
        return {};
    }
    PictureBitmap result;
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (SUCCEEDED(picture->get_Type(&type)) && type == PICTYPE_BITMAP &&
        SUCCEEDED(picture->get_Handle(&handle)) && SUCCEEDED(picture->get_Width(&width)) &&
        SUCCEEDED(picture->get_Height(&height))) {
        HDC screen = GetDC(nullptr);
        result.bitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
        result.width = ToPixels(width, GetDeviceCaps(screen, LOGPIXELSX));
        result.height = ToPixels(height, GetDeviceCaps(screen, LOGPIXELSY));
        ReleaseDC(nullptr, screen);
    }
    picture->Release();
    return result;
}

// The frame's pixels copied into a bitmap of the picture's format, frame width x frame height.
shapekit::GdiObject<HBITMAP> CopyFrame(const PictureBitmap& picture, long frameCount, long frameNumber) {
    shapekit::GdiMemoryDc frameDc(nullptr);
    shapekit::GdiMemoryDc pictureDc(nullptr);
    if (frameDc.Get() == nullptr || pictureDc.Get() == nullptr) {
        return shapekit::GdiObject<HBITMAP>();
    }
    // Selected without being owned: the picture keeps its bitmap.
    shapekit::GdiSelection pictureSelected(pictureDc.Get(), picture.bitmap);
    const long frameHeight = frameCount > 0 ? picture.height / frameCount : picture.height;
    shapekit::GdiObject<HBITMAP> frame(CreateCompatibleBitmap(
        pictureDc.Get(), static_cast<int>(picture.width), static_cast<int>(frameHeight)));
    if (frame.Get() == nullptr) {
        return frame;
    }
    shapekit::GdiSelection frameSelected(frameDc.Get(), frame.Get());
    if (frameCount > 0 && frameNumber > 0) {
        BitBlt(frameDc.Get(), 0, 0, picture.width, frameHeight, pictureDc.Get(), 0,
               frameHeight * (frameNumber - 1), SRCCOPY);
    } else {
        BitBlt(frameDc.Get(), 0, 0, picture.width, picture.height, pictureDc.Get(), 0, 0, SRCCOPY);
    }
    return frame;
}

} // namespace

extern "C" SHAPEKIT_API HRGN SHAPEKIT_CALL PictureToRegion(IPicture** picture, COLORREF transparentColour,
                                                           long frameCount, long frameNumber) {
    try {
        if (picture == nullptr || *picture == nullptr) {
            return nullptr;
        }
        const PictureBitmap source = ReadPicture(*picture);
        if (source.bitmap == nullptr) {
            return nullptr;
        }
        const auto frame = CopyFrame(source, frameCount, frameNumber);
        if (frame.Get() == nullptr) {
            return nullptr;
        }
        const auto tolerance = shapekit::kTransparentTolerance;
        return shapekit::GdiRegionFromBitmap(frame.Get(), transparentColour, tolerance);
    } catch (...) {
        return nullptr;
    }
}

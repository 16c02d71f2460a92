// Checklist:
// - Width, Height in pixels; Source, the file it came from
// - a bitmap picture (BMP, PCX, JPEG, GIF, PNG) as a 32-bit DIB section; an icon or cursor file as its
//   icon, drawn with its mask
// - Draw at a place, DrawPart for a crop, DrawDisabled in the greyed look of a disabled button
// - Cursor: the picture as a mouse pointer, a cursor file's own hot spot, the centre for every other picture

#include "platform/win32/Win32Picture.h"

#include <string>
#include <utility>

namespace platform::win32 {

namespace {

// A memory device context with one bitmap selected into it for the life of the object.
class MemoryDC {
public:
    MemoryDC(HDC compatible, HBITMAP bitmap) : m_dc(CreateCompatibleDC(compatible)) {
        m_old = SelectObject(m_dc, bitmap);
    }
    ~MemoryDC() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

} // namespace

Win32Picture::Win32Picture(HBITMAP bitmap, HICON icon, SIZE size, POINT hotSpot, std::filesystem::path source)
    : m_bitmap(bitmap), m_icon(icon), m_size(size), m_hotSpot(hotSpot), m_source(std::move(source)) {}

Win32Picture::~Win32Picture() {
    if (m_cursor && m_cursor != m_icon)
        DestroyCursor(m_cursor);
    if (m_icon)
        DestroyIcon(m_icon);
    if (m_bitmap)
        DeleteObject(m_bitmap);
}

void Win32Picture::Draw(HDC target, int x, int y) const {
    DrawPart(target, x, y, RECT{0, 0, m_size.cx, m_size.cy});
}

void Win32Picture::DrawPart(HDC target, int x, int y, RECT source) const {
    const int width = source.right - source.left;
    const int height = source.bottom - source.top;
    if (width <= 0 || height <= 0)
        return;
    if (m_bitmap) {
        const MemoryDC picture(target, m_bitmap);
        BitBlt(target, x, y, width, height, picture.Get(), source.left, source.top, SRCCOPY);
        return;
    }
    // An icon draws whole with its mask: the crop is a clip.
    const int saved = SaveDC(target);
    IntersectClipRect(target, x, y, x + width, y + height);
    DrawIconEx(target, x - source.left, y - source.top, m_icon, m_size.cx, m_size.cy, 0, nullptr, DI_NORMAL);
    RestoreDC(target, saved);
}

void Win32Picture::DrawStretched(HDC target, RECT place) const {
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    if (!m_bitmap) {
        DrawIconEx(target, place.left, place.top, m_icon, width, height, 0, nullptr, DI_NORMAL);
        return;
    }
    const MemoryDC picture(target, m_bitmap);
    SetStretchBltMode(target, HALFTONE);
    StretchBlt(target, place.left, place.top, width, height, picture.Get(), 0, 0, m_size.cx, m_size.cy,
               SRCCOPY);
}

void Win32Picture::DrawDisabled(HDC target, int x, int y, RECT source) const {
    const int width = source.right - source.left;
    const int height = source.bottom - source.top;
    if (width <= 0 || height <= 0)
        return;
    HBITMAP part = CreateCompatibleBitmap(target, width, height);
    {
        const MemoryDC copy(target, part);
        RECT all{0, 0, width, height};
        FillRect(copy.Get(), &all, GetSysColorBrush(COLOR_BTNFACE));
        DrawPart(copy.Get(), 0, 0, source);
    }
    DrawStateW(target, nullptr, nullptr, reinterpret_cast<LPARAM>(part), 0, x, y, width, height,
               DST_BITMAP | DSS_DISABLED);
    DeleteObject(part);
}

HCURSOR Win32Picture::Cursor() const {
    if (m_cursor)
        return m_cursor;
    ICONINFO info{};
    HBITMAP ownMask = nullptr;
    if (m_icon) {
        if (!GetIconInfo(m_icon, &info))
            return nullptr;
    } else {
        // A bitmap has no mask of its own: every pixel of it shows.
        const std::size_t rowBytes = static_cast<std::size_t>((m_size.cx + 15) / 16 * 2);
        const std::string zeros(rowBytes * static_cast<std::size_t>(m_size.cy), '\0');
        ownMask = CreateBitmap(m_size.cx, m_size.cy, 1, 1, zeros.data());
        info.hbmMask = ownMask;
        info.hbmColor = m_bitmap;
    }
    info.fIcon = FALSE;
    info.xHotspot = static_cast<DWORD>(m_hotSpot.x);
    info.yHotspot = static_cast<DWORD>(m_hotSpot.y);
    m_cursor = CreateIconIndirect(&info);
    if (m_icon) {
        DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
    }
    if (ownMask)
        DeleteObject(ownMask);
    return m_cursor;
}

} // namespace platform::win32

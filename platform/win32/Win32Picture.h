#pragma once

// Checklist:
// - Width, Height in pixels; Source, the file it came from
// - a bitmap picture (BMP, PCX, JPEG, GIF, PNG) as a 32-bit DIB section; an icon or cursor file as its
//   icon, drawn with its mask
// - Draw at a place, DrawPart for a crop, DrawDisabled in the greyed look of a disabled button
// - Cursor: the picture as a mouse pointer, a cursor file's own hot spot, the centre for every other picture

#include "platform/Picture.h"
#include "platform/win32/WindowsApi.h"

#include <filesystem>

namespace platform::win32 {

class Win32Picture : public Picture {
public:
    // Takes both handles; either may be null, not both.
    Win32Picture(HBITMAP bitmap, HICON icon, SIZE size, POINT hotSpot, std::filesystem::path source);
    ~Win32Picture() override;
    Win32Picture(const Win32Picture&) = delete;
    Win32Picture& operator=(const Win32Picture&) = delete;

    int Width() const override { return static_cast<int>(m_size.cx); }
    int Height() const override { return static_cast<int>(m_size.cy); }
    const std::filesystem::path& Source() const override { return m_source; }

    POINT HotSpot() const { return m_hotSpot; }
    bool IsIcon() const { return m_icon != nullptr; }
    // Null for an icon picture.
    HBITMAP Bitmap() const { return m_bitmap; }

    void Draw(HDC target, int x, int y) const;
    // The part of the picture at source, drawn at (x, y) of the target.
    void DrawPart(HDC target, int x, int y, RECT source) const;
    // The whole picture stretched over the target rectangle.
    void DrawStretched(HDC target, RECT place) const;
    void DrawDisabled(HDC target, int x, int y, RECT source) const;
    // Made on first use and kept with the picture.
    HCURSOR Cursor() const;

private:
    HBITMAP m_bitmap;
    HICON m_icon;
    SIZE m_size;
    POINT m_hotSpot;
    std::filesystem::path m_source;
    mutable HCURSOR m_cursor = nullptr;
};

} // namespace platform::win32

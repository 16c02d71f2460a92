#pragma once

// Checklist:
// - a control whose bare parts show what lies under it, as the other backends' controls do: its content is
//   drawn over what lies beneath it on its surface
// - DrawBeneath: the surface's picture, then the see-through controls below the control, in their order
// - Redraw: the control and the see-through controls above it that show it through their bare parts
// - Paint: a WM_PAINT of a control drawn so

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

class SeeThrough {
public:
    // The control's own content in its client coordinates, over whatever the DC already holds.
    virtual void DrawContent(HDC dc) const = 0;

    // What lies under a control of a surface, drawn into a DC of the control's size.
    static void DrawBeneath(HDC dc, HWND control);
    static void Redraw(HWND control);
    // Answers WM_PAINT: what lies beneath when the control shows it, then the control's content.
    void Paint(HWND control, bool beneath) const;

protected:
    SeeThrough() = default;
    ~SeeThrough() = default;
};

} // namespace platform::win32

// Checklist:
// - a control whose bare parts show what lies under it, as the other backends' controls do: its content is
//   drawn over what lies beneath it on its surface
// - DrawBeneath: the surface's picture, then the see-through controls below the control, in their order
// - Redraw: the control and the see-through controls above it that show it through their bare parts
// - Paint: a WM_PAINT of a control drawn so

#include "platform/win32/SeeThrough.h"

#include "platform/win32/Win32Surface.h"

namespace platform::win32 {

namespace {

RECT PlaceOnParent(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

const SeeThrough* SeeThroughOf(HWND window) {
    if (!IsWindowVisible(window))
        return nullptr;
    return dynamic_cast<const SeeThrough*>(Window::Of(window));
}

void DrawAt(HDC dc, const SeeThrough& control, POINT origin, SIZE size) {
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    IntersectClipRect(dc, 0, 0, size.cx, size.cy);
    control.DrawContent(dc);
    RestoreDC(dc, saved);
}

} // namespace

void SeeThrough::DrawBeneath(HDC dc, HWND control) {
    const RECT place = PlaceOnParent(control);
    if (const Win32Surface* surface = Win32Surface::SurfaceOf(control)) {
        surface->PaintBackground(dc, POINT{place.left, place.top});
    } else {
        const RECT all{0, 0, place.right - place.left, place.bottom - place.top};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    }
    // From the bottom of the surface's controls up to the control itself.
    for (HWND below = GetWindow(control, GW_HWNDLAST); below && below != control;
         below = GetWindow(below, GW_HWNDPREV)) {
        const SeeThrough* seeThrough = SeeThroughOf(below);
        const RECT other = PlaceOnParent(below);
        RECT overlap{};
        if (seeThrough && IntersectRect(&overlap, &other, &place))
            DrawAt(dc, *seeThrough, POINT{other.left - place.left, other.top - place.top},
                   SIZE{other.right - other.left, other.bottom - other.top});
    }
}

void SeeThrough::Redraw(HWND control) {
    if (!control)
        return;
    InvalidateRect(control, nullptr, FALSE);
    const RECT place = PlaceOnParent(control);
    for (HWND above = GetWindow(control, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        const RECT other = PlaceOnParent(above);
        RECT overlap{};
        if (!SeeThroughOf(above) || !IntersectRect(&overlap, &other, &place))
            continue;
        OffsetRect(&overlap, -other.left, -other.top);
        InvalidateRect(above, &overlap, FALSE);
    }
}

void SeeThrough::Paint(HWND control, bool beneath) const {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    if (beneath)
        DrawBeneath(dc, control);
    DrawContent(dc);
    EndPaint(control, &paint);
}

} // namespace platform::win32

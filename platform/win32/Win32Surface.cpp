// Checklist:
// - a borderless child window of the frame, 640 x 480 pixels, painted with its picture (none: the system's
//   button-face colour)
// - SetLeft, SetTop, Left, Top, Width, Height in twips of the frame's client area; SetPixelSize
// - Show (on top of the other surfaces, taking the keyboard when none of its controls has it), Hide, Visible
// - SetEnabled / Enabled through EnableWindow: a disabled surface and its controls take no input
// - clicks and pointer moves over the bare surface; keys before its controls (the message loop's preview)
// - FocusedControlName; Handle; PaintBackground for controls that let the surface show through

#include "platform/win32/Win32Surface.h"

#include "core/Error.h"
#include "platform/Control.h"
#include "platform/win32/InputCodes.h"
#include "platform/win32/TwipScale.h"
#include "platform/win32/Win32FrameWindow.h"

#include <utility>

namespace platform::win32 {

namespace {

// Puts a child window into a frame and reports what the user does on its bare area to a listener.
// The constructor creates the window before it registers with the frame, and the destructor
// deregisters, so the frame must outlive the surface. Once Hwnd() is null, moving and sizing do
// nothing and the position getters answer zero. Mouse messages arrive through OnMessage, while
// keys come to PreviewKey and PreviewText from the message loop before the focused window gets
// them.
constexpr wchar_t kSurfaceClass[] = L"CourseHostSurface";
constexpr SIZE kSurfaceSize{640, 480};

HWND LiveFrame(const Win32FrameWindow& frame) {
    if (!frame.Hwnd())
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    return frame.Hwnd();
}

} // namespace

Win32Surface::Win32Surface(Win32FrameWindow& frame, std::string name)
    : m_name(std::move(name)), m_frame(&frame) {
    Create(kSurfaceClass, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, LiveFrame(frame),
           RECT{0, 0, kSurfaceSize.cx, kSurfaceSize.cy});
    m_frame->AddSurface(this);
}

Win32Surface::~Win32Surface() {
    // Cleared first, so that window messages arriving during the teardown reach no listener.
    m_listener = nullptr;
    m_frame->RemoveSurface(this);
}

Win32Surface* Win32Surface::SurfaceOf(HWND child) {
    return dynamic_cast<Win32Surface*>(Window::Of(GetParent(child)));
}

RECT Win32Surface::Place() const {
    RECT rect{};
    if (!Hwnd())
        return rect;
    GetWindowRect(Hwnd(), &rect);
    // Converts from screen to the parent's client coordinates, taking the RECT as two points. With
    // the client area starting at screen x 200, a left edge at 300 becomes 100.
    MapWindowPoints(nullptr, GetParent(Hwnd()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void Win32Surface::SetLeft(float twips) {
    // SetWindowPos takes both coordinates at once, so the current top is read and passed back
    // unchanged.
    const RECT place = Place();
    if (Hwnd())
        SetWindowPos(Hwnd(), nullptr, TwipScale::ToPixelsX(twips), place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Surface::SetTop(float twips) {
    const RECT place = Place();
    if (Hwnd())
        SetWindowPos(Hwnd(), nullptr, place.left, TwipScale::ToPixelsY(twips), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

float Win32Surface::Left() const {
    return TwipScale::FromPixelsX(Place().left);
}
float Win32Surface::Top() const {
    return TwipScale::FromPixelsY(Place().top);
}
float Win32Surface::Width() const {
    const RECT place = Place();
    return TwipScale::FromPixelsX(place.right - place.left);
}
float Win32Surface::Height() const {
    const RECT place = Place();
    return TwipScale::FromPixelsY(place.bottom - place.top);
}

void Win32Surface::SetPixelSize(int width, int height) {
    if (Hwnd())
        SetWindowPos(Hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Surface::Show() {
    if (!Hwnd())
        return;
    SetWindowPos(Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    HWND focus = GetFocus();
    // Focus already on the surface or inside it stays put, so showing the surface again does not
    // take the keyboard from one of its controls.
    if (!focus || (focus != Hwnd() && !IsChild(Hwnd(), focus)))
        SetFocus(Hwnd());
}

void Win32Surface::Hide() {
    if (Hwnd())
        ShowWindow(Hwnd(), SW_HIDE);
}

bool Win32Surface::Visible() const {
    // Reads the surface's own style bit. IsWindowVisible would also answer false while the frame
    // is hidden.
    return Hwnd() && (GetWindowLongPtrW(Hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Surface::SetEnabled(bool enabled) {
    // Forgets a press made before the change, so its release cannot count as a click afterwards.
    m_pressed = false;
    if (Hwnd())
        EnableWindow(Hwnd(), enabled);
}

bool Win32Surface::Enabled() const {
    return Hwnd() && IsWindowEnabled(Hwnd());
}

void Win32Surface::SetPicture(PicturePtr picture) {
    // A picture of another type casts to null, which leaves the plain background.
    m_picture = std::dynamic_pointer_cast<const Win32Picture>(std::move(picture));
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

std::string Win32Surface::FocusedControlName() const {
    HWND focus = GetFocus();
    if (!Hwnd() || !focus || !IsChild(Hwnd(), focus))
        return {};
    // Focus may sit in a window nested inside a control, so this climbs to the surface's direct
    // child. The IsChild test above guarantees that the climb ends.
    while (GetParent(focus) != Hwnd())
        focus = GetParent(focus);
    const auto* control = dynamic_cast<const platform::Control*>(Window::Of(focus));
    return control ? control->Name() : std::string();
}

void Win32Surface::PreviewKey(int& keyCode, int shift) {
    // The listener may set keyCode to 0, and Win32Platform::Dispatch then drops the key.
    if (m_listener && Enabled())
        m_listener->OnKeyDown(keyCode, shift);
}

void Win32Surface::PreviewText(std::string& text) {
    if (m_listener && Enabled())
        m_listener->OnKeyPress(text);
}

// origin is the surface point that lies at the target's 0,0. For a control at 40,30 the picture is
// drawn at -40,-30, so it lines up with the surface around it. The fill covers whatever the
// picture leaves bare.
void Win32Surface::PaintBackground(HDC target, POINT origin) const {
    RECT all{0, 0, 0, 0};
    GetClipBox(target, &all);
    FillRect(target, &all, GetSysColorBrush(COLOR_BTNFACE));
    if (m_picture)
        m_picture->Draw(target, -origin.x, -origin.y);
}

void Win32Surface::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Hwnd(), &paint);
    PaintBackground(dc, POINT{0, 0});
    EndPaint(Hwnd(), &paint);
}

std::optional<LRESULT> Win32Surface::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the erase as done, because Paint fills the background itself and a separate erase
        // would flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEMOVE:
        if (m_listener) {
            const POINT point = InputCodes::ClientPoint(lParam);
            // The position is passed on in client pixels, not in twips.
            m_listener->OnMouseMove(InputCodes::Buttons(wParam), InputCodes::Shift(wParam),
                                    static_cast<float>(point.x), static_cast<float>(point.y));
        }
        return 0;
    case WM_LBUTTONDOWN:
        m_pressed = true;
        SetFocus(Hwnd());
        return 0;
    case WM_LBUTTONUP:
        // A click needs a recorded press. The exchange clears it before OnClick runs, so a handler
        // that pumps messages does not find it still set.
        if (std::exchange(m_pressed, false) && m_listener)
            m_listener->OnClick();
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace platform::win32

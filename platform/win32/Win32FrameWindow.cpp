// Checklist:
// - the top-level window with a black client area; caption "Zarvent" as the host sets it
// - SetCaption, Show, Visible, Close (WM_CLOSE, also Alt+F4 and the close box, which the listener may refuse)
// - SetWindowState / GetWindowState: normal, maximised, minimised (kept until shown when set before), each
//   change notified through OnResize
// - SetSizingBorder, SetCaptionBar, SetClientEdge as window styles, applied at once while shown
// - Left, Top, Width, Height of the outer window and InnerWidth, InnerHeight of the client area, in twips
// - Surfaces in creation order; Handle; the message loop ends when the window is gone

#include "platform/win32/Win32FrameWindow.h"

#include "platform/system/WideText.h"
#include "platform/win32/TwipScale.h"

#include <algorithm>

namespace platform::win32 {

namespace {

// Drives a top-level Win32 window through its handle, so place, size and visibility are read back
// from the window instead of being stored. Two kinds of state are kept: the window state asked for
// while hidden, which Show applies, and the state and client size last announced, which
// NotifyResize compares. OnMessage turns WM_SIZE into the listener's OnResize and lets the
// listener refuse a WM_CLOSE. Both constructors enter the frame in a shared list, which
// VisibleFrame searches and the destructor leaves.
constexpr wchar_t kFrameClass[] = L"CourseHostFrame";
constexpr SIZE kInitialClientSize{640, 480};

// A static inside the function is built on the first call, so the list exists however early a
// frame is constructed. It holds plain pointers and owns nothing.
std::vector<Win32FrameWindow*>& Frames() {
    static std::vector<Win32FrameWindow*> frames;
    return frames;
}

// Normal leaves the switch for the shared return, so a value outside the enum would also give
// SW_SHOWNORMAL.
int ShowCommand(WindowState state) {
    switch (state) {
    case WindowState::Maximised:
        return SW_SHOWMAXIMIZED;
    case WindowState::Minimised:
        return SW_SHOWMINIMIZED;
    case WindowState::Normal:
        break;
    }
    return SW_SHOWNORMAL;
}

} // namespace

Win32FrameWindow::Win32FrameWindow() {
    // WS_CLIPCHILDREN keeps the black erase of the client area from painting over the child
    // windows.
    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT place{0, 0, kInitialClientSize.cx, kInitialClientSize.cy};
    AdjustWindowRectEx(&place, kStyle, FALSE, WS_EX_CLIENTEDGE);
    // The adjusted rectangle starts at negative coordinates. If the frame took 10 pixels at the
    // sides and bottom and 33 at the top, {0, 0, 640, 480} would become {-10, -33, 650, 490}, and
    // this shift makes it {0, 0, 660, 523}: same size, corner at the origin.
    OffsetRect(&place, -place.left, -place.top);
    Create(kFrameClass, kStyle, WS_EX_CLIENTEDGE, nullptr, place);
    Frames().push_back(this);
}

// A borrowed window is listed like an own one, so VisibleFrame can return it too.
Win32FrameWindow::Win32FrameWindow(HWND borrowed) {
    Borrow(borrowed);
    Frames().push_back(this);
}

Win32FrameWindow::~Win32FrameWindow() {
    m_listener = nullptr;
    std::erase(Frames(), this);
}

// The frame constructed first wins when several are shown. A minimised window still counts as
// visible to Windows.
HWND Win32FrameWindow::VisibleFrame() {
    for (const Win32FrameWindow* frame : Frames()) {
        if (frame->Hwnd() && IsWindowVisible(frame->Hwnd()))
            return frame->Hwnd();
    }
    return nullptr;
}

std::vector<Surface*> Win32FrameWindow::Surfaces() const {
    std::vector<Surface*> surfaces = m_surfaces;
    if (!Hwnd())
        return surfaces;
    // The walk follows the Z order from the top, so surfaces found only here are appended in that
    // order, not by creation. Children that are not a Surface give null from the cast, and the
    // search skips those already listed.
    for (HWND child = GetWindow(Hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        auto* surface = dynamic_cast<Surface*>(Window::Of(child));
        if (surface != nullptr && std::find(surfaces.begin(), surfaces.end(), surface) == surfaces.end())
            surfaces.push_back(surface);
    }
    return surfaces;
}

void Win32FrameWindow::RemoveSurface(const Surface* surface) {
    std::erase(m_surfaces, surface);
}

void Win32FrameWindow::SetCaption(std::string_view caption) {
    if (Hwnd())
        SetWindowTextW(Hwnd(), platform::system::WidenUtf8(caption).c_str());
}

void Win32FrameWindow::Show() {
    if (!Hwnd())
        return;
    // A window already on screen is left as it is, so a second Show does not undo a maximise the
    // user made since.
    if (!IsWindowVisible(Hwnd()))
        ShowWindow(Hwnd(), ShowCommand(m_pendingState));
    // Paints now instead of when the message loop next runs dry.
    UpdateWindow(Hwnd());
}

bool Win32FrameWindow::Visible() const {
    return Hwnd() && IsWindowVisible(Hwnd());
}

bool Win32FrameWindow::Close() {
    if (!Hwnd())
        return false;
    // SendMessageW returns only after WM_CLOSE has been handled, so the handle tested next shows
    // whether the listener refused.
    SendMessageW(Hwnd(), WM_CLOSE, 0, 0);
    return Hwnd() == nullptr;
}

void Win32FrameWindow::SetWindowState(WindowState state) {
    if (!Hwnd())
        return;
    // ShowWindow would bring a hidden window on screen, so the state is only remembered for Show.
    if (!IsWindowVisible(Hwnd())) {
        m_pendingState = state;
        return;
    }
    ShowWindow(Hwnd(), ShowCommand(state));
}

WindowState Win32FrameWindow::GetWindowState() const {
    if (!Hwnd())
        return WindowState::Normal;
    if (!IsWindowVisible(Hwnd()))
        return m_pendingState;
    if (IsIconic(Hwnd()))
        return WindowState::Minimised;
    if (IsZoomed(Hwnd()))
        return WindowState::Maximised;
    return WindowState::Normal;
}

void Win32FrameWindow::SetSizingBorder(bool on) {
    ChangeStyle(WS_THICKFRAME, on);
}

void Win32FrameWindow::SetCaptionBar(bool on) {
    // WS_CAPTION covers two bits, WS_BORDER among them, so switching it off removes the thin
    // border as well.
    ChangeStyle(WS_CAPTION, on);
}

void Win32FrameWindow::SetClientEdge(bool on) {
    ChangeExStyle(WS_EX_CLIENTEDGE, on);
}

void Win32FrameWindow::ChangeStyle(DWORD style, bool on) {
    if (!Hwnd())
        return;
    const auto old = static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_STYLE));
    SetWindowLongPtrW(Hwnd(), GWL_STYLE, static_cast<LONG_PTR>(on ? old | style : old & ~style));
    // Windows keeps using the old frame measurements until SWP_FRAMECHANGED makes it work them out
    // again. The outer size stays, so the client area gains or loses the difference.
    SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FrameWindow::ChangeExStyle(DWORD style, bool on) {
    if (!Hwnd())
        return;
    const auto old = static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE));
    SetWindowLongPtrW(Hwnd(), GWL_EXSTYLE, static_cast<LONG_PTR>(on ? old | style : old & ~style));
    SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Win32FrameWindow::OuterRect() const {
    RECT rect{};
    if (Hwnd())
        GetWindowRect(Hwnd(), &rect);
    return rect;
}

void Win32FrameWindow::SetOuterRect(RECT rect) {
    if (Hwnd())
        SetWindowPos(Hwnd(), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FrameWindow::SetLeft(float twips) {
    RECT rect = OuterRect();
    // Shifting by the difference moves both edges and keeps the width: with left at 100 and 600
    // twips at 96 dpi, the target is 40 and the shift -60.
    OffsetRect(&rect, TwipScale::ToPixelsX(twips) - rect.left, 0);
    SetOuterRect(rect);
}

void Win32FrameWindow::SetTop(float twips) {
    RECT rect = OuterRect();
    OffsetRect(&rect, 0, TwipScale::ToPixelsY(twips) - rect.top);
    SetOuterRect(rect);
}

void Win32FrameWindow::SetWidth(float twips) {
    RECT rect = OuterRect();
    // The left edge stays put, and a negative width becomes 0 so that the rectangle never turns
    // inside out.
    rect.right = rect.left + std::max(0, TwipScale::ToPixelsX(twips));
    SetOuterRect(rect);
}

void Win32FrameWindow::SetHeight(float twips) {
    RECT rect = OuterRect();
    rect.bottom = rect.top + std::max(0, TwipScale::ToPixelsY(twips));
    SetOuterRect(rect);
}

float Win32FrameWindow::Left() const {
    return TwipScale::FromPixelsX(OuterRect().left);
}
float Win32FrameWindow::Top() const {
    return TwipScale::FromPixelsY(OuterRect().top);
}
float Win32FrameWindow::Width() const {
    const RECT rect = OuterRect();
    return TwipScale::FromPixelsX(rect.right - rect.left);
}
float Win32FrameWindow::Height() const {
    const RECT rect = OuterRect();
    return TwipScale::FromPixelsY(rect.bottom - rect.top);
}

float Win32FrameWindow::InnerWidth() const {
    RECT rect{};
    if (Hwnd())
        GetClientRect(Hwnd(), &rect);
    // A client rectangle starts at 0, 0, so its right edge is the width.
    return TwipScale::FromPixelsX(rect.right);
}

float Win32FrameWindow::InnerHeight() const {
    RECT rect{};
    if (Hwnd())
        GetClientRect(Hwnd(), &rect);
    return TwipScale::FromPixelsY(rect.bottom);
}

bool Win32FrameWindow::CloseRequested() {
    // Without a listener nobody can object, and the window closes.
    return !m_listener || m_listener->OnCloseRequest();
}

void Win32FrameWindow::NotifyResize() {
    const WindowState state = GetWindowState();
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const SIZE size{client.right, client.bottom};
    // Repeated WM_SIZE messages with nothing new stop here. The remembered size starts at 0 by 0,
    // so a first size of 640 by 480 is announced.
    if (state == m_notifiedState && size.cx == m_notifiedSize.cx && size.cy == m_notifiedSize.cy)
        return;
    // Stored before the call, so a resize made inside OnResize is compared with the current
    // values, not the outdated ones.
    m_notifiedState = state;
    m_notifiedSize = size;
    if (m_listener)
        m_listener->OnResize();
}

std::optional<LRESULT> Win32FrameWindow::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(Hwnd(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // Nonzero tells Windows that the background is already erased.
        return 1;
    }
    case WM_SIZE:
        NotifyResize();
        return 0;
    case WM_CLOSE:
        // The handle is tested again because the listener may have destroyed the window while
        // answering. Returning 0 in either case keeps the default handling, which would destroy
        // the window, from overriding a refusal.
        if (CloseRequested() && Hwnd())
            DestroyWindow(Hwnd());
        return 0;
    case WM_DESTROY:
        // Puts WM_QUIT in the thread's queue, which makes GetMessage return 0 and so ends a loop
        // built on it.
        PostQuitMessage(0);
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace platform::win32

// The shared backend tests against the Windows backend: clicks and keys are posted to the control's window
// as the desktop posts them, and run through the backend's own message loop.

#include "BackendUnderTest.h"
#include "platform/system/WideText.h"
#include "platform/win32/Win32Picture.h"
#include "platform/win32/Win32Platform.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace backend_test {

namespace {

HWND WindowOf(platform::WindowHandle control) {
    return reinterpret_cast<HWND>(control);
}

} // namespace

platform::Platform& Ui() {
    // Built at the first call, then the same object for the whole program, so windows made by
    // different tests share one platform.
    static const std::unique_ptr<platform::win32::Win32Platform> platform =
        std::make_unique<platform::win32::Win32Platform>();
    return *platform;
}

void Click(platform::WindowHandle control, platform::Point point) {
    // Client coordinates, x in the low word and y in the high word. Both messages are only queued
    // here; the control sees them once RunEventsFor runs the loop.
    const LPARAM place = MAKELPARAM(point.x, point.y);
    PostMessageW(WindowOf(control), WM_LBUTTONDOWN, MK_LBUTTON, place);
    PostMessageW(WindowOf(control), WM_LBUTTONUP, 0, place);
    RunEventsFor(30);
}

void MovePointer(platform::WindowHandle control, platform::Point point) {
    POINT screen{point.x, point.y};
    // SetCursorPos wants screen coordinates. It moves the real pointer, and the system then
    // produces the move message itself.
    ClientToScreen(WindowOf(control), &screen);
    SetCursorPos(screen.x, screen.y);
    RunEventsFor(30);
}

void PressKey(platform::WindowHandle control, int virtualKey) {
    // GetFocus knows only windows of the calling thread's queue; without a focused one, the
    // control passed in gets the key.
    HWND target = GetFocus() ? GetFocus() : WindowOf(control);
    PostMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
    // The low word is a repeat count of 1; bits 30 and 31 say that the key was down before and is
    // now being released, as a real WM_KEYUP does.
    PostMessageW(target, WM_KEYUP, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(0xC0000001u));
    RunEventsFor(30);
}

void TypeText(platform::WindowHandle control, std::string_view utf8) {
    HWND target = GetFocus() ? GetFocus() : WindowOf(control);
    for (const wchar_t character : platform::system::WidenUtf8(utf8))
        PostMessageW(target, WM_CHAR, static_cast<WPARAM>(character), 1);
    RunEventsFor(30);
}

void RunEventsFor(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        // Rounded up, because 0.4 ms left would otherwise become a wait of 0 and the loop would
        // spin until the end.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        // With no handles to wait for, this sleeps until input arrives or the time is up.
        // MWMO_INPUTAVAILABLE makes it return also for messages already seen but still queued,
        // which it would otherwise sleep through.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left.count()), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        Ui().ProcessEvents();
    }
}

platform::Point HotSpot(const platform::Picture& picture) {
    const POINT hotSpot = dynamic_cast<const platform::win32::Win32Picture&>(picture).HotSpot();
    return {hotSpot.x, hotSpot.y};
}

// Read from the window's own pixels, children not clipped away: they paint into the same window surface.
platform::Colour ShownColour(platform::WindowHandle window, platform::Point point) {
    // RDW_UPDATENOW paints the window and its children before the call returns; the events run
    // afterwards take care of work that the painting has queued.
    RedrawWindow(WindowOf(window), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RunEventsFor(30);
    HDC dc = GetDCEx(WindowOf(window), nullptr, DCX_CACHE);
    const COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(WindowOf(window), dc);
    // GetPixel gives CLR_INVALID for a point outside the clipping region, so this is tested before
    // the value is split into channels.
    if (colour == CLR_INVALID) {
        ADD_FAILURE() << "no pixel at " << point.x << "," << point.y;
        return platform::kNoColour;
    }
    // The parentheses keep the Windows macro RGB from expanding: a function-like macro needs its
    // name directly followed by an opening parenthesis.
    return (platform::RGB)(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

std::filesystem::path Folder() {
    static const TemporaryFolder folder;
    return folder.Path();
}

} // namespace backend_test

// Checklist:
// - the pointer every window of the backend shows: the class's own (null), or one set for the whole program
// - Apply: shows a new pointer at once, not only at the next pointer move, and moves nothing: a program that
//   sets the pointer on each move must not be sent another move by it

#include "platform/win32/ApplicationPointer.h"

namespace platform::win32 {

namespace {

// The window under the pointer chooses its pointer again, as it does on a move.
void AskWindowUnderPointer() {
    POINT position;
    if (!GetCursorPos(&position))
        return;
    HWND window = WindowFromPoint(position);
    DWORD process = 0;
    if (!window || GetWindowThreadProcessId(window, &process) == 0 || process != GetCurrentProcessId())
        return;
    const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(position.x, position.y));
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(hit, WM_MOUSEMOVE));
}

} // namespace

void ApplicationPointer::Apply(HCURSOR cursor) {
    s_cursor = cursor;
    if (cursor) {
        SetCursor(cursor);
        return;
    }
    AskWindowUnderPointer();
}

} // namespace platform::win32

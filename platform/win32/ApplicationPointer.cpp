// Checklist:
// - the pointer every window of the backend shows: the class's own (null), or one set for the whole program
// - Apply: shows a new pointer at once, not only at the next pointer move

#include "platform/win32/ApplicationPointer.h"

namespace platform::win32 {

void ApplicationPointer::Apply(HCURSOR cursor) {
    s_cursor = cursor;
    if (cursor) {
        SetCursor(cursor);
        return;
    }
    // A pointer move makes the window under the pointer choose its own class pointer again.
    POINT position;
    if (GetCursorPos(&position))
        SetCursorPos(position.x, position.y);
}

} // namespace platform::win32

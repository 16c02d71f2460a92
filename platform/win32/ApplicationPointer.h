#pragma once

// Checklist:
// - the pointer every window of the backend shows: the class's own (null), or one set for the whole program
// - Apply: shows a new pointer at once, not only at the next pointer move, and moves nothing: a program that
//   sets the pointer on each move must not be sent another move by it

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

class ApplicationPointer {
public:
    // Null: each window shows its own class pointer.
    static HCURSOR Cursor() { return s_cursor; }
    static void Apply(HCURSOR cursor);

private:
    static inline HCURSOR s_cursor = nullptr;
};

} // namespace platform::win32

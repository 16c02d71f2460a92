#pragma once

// Checklist:
// - a frame window over a top-level window this module did not make, known only by its handle
// - surfaces of this module are made in it; place, size, state and visibility read from the window itself
// - the window is neither subclassed nor destroyed: its messages and its end stay with its owner
// - message boxes of this module sit over it while it is shown

#include "platform/win32/Win32FrameWindow.h"

namespace platform::win32 {

class Win32ForeignFrame final : public Win32FrameWindow {
public:
    explicit Win32ForeignFrame(HWND window) : Win32FrameWindow(window) {}
};

} // namespace platform::win32

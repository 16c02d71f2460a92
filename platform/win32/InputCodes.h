#pragma once

// Checklist:
// - Buttons: the mouse buttons of a message's key state as the 1 left, 2 right, 4 middle mask
// - Shift: the 1 Shift, 2 Ctrl, 4 Alt mask, from a message's key state or from the keyboard
// - ClientPoint: the pointer position a mouse message carries

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

class InputCodes {
public:
    static int Buttons(WPARAM keyState);
    static int Shift(WPARAM keyState);
    // For key messages, which carry no key state.
    static int KeyboardShift();
    static POINT ClientPoint(LPARAM lParam);
};

} // namespace platform::win32

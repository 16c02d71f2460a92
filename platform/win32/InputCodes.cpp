// Checklist:
// - Buttons: the mouse buttons of a message's key state as the 1 left, 2 right, 4 middle mask
// - Shift: the 1 Shift, 2 Ctrl, 4 Alt mask, from a message's key state or from the keyboard
// - ClientPoint: the pointer position a mouse message carries

#include "platform/win32/InputCodes.h"

#include "platform/Types.h"

namespace platform::win32 {

namespace {

bool KeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

} // namespace

int InputCodes::Buttons(WPARAM keyState) {
    int mask = 0;
    if (keyState & MK_LBUTTON)
        mask |= 1;
    if (keyState & MK_RBUTTON)
        mask |= 2;
    if (keyState & MK_MBUTTON)
        mask |= 4;
    return mask;
}

int InputCodes::Shift(WPARAM keyState) {
    int shift = 0;
    if (keyState & MK_SHIFT)
        shift |= kShift;
    if (keyState & MK_CONTROL)
        shift |= kCtrl;
    if (KeyDown(VK_MENU))
        shift |= kAlt;
    return shift;
}

int InputCodes::KeyboardShift() {
    int shift = 0;
    if (KeyDown(VK_SHIFT))
        shift |= kShift;
    if (KeyDown(VK_CONTROL))
        shift |= kCtrl;
    if (KeyDown(VK_MENU))
        shift |= kAlt;
    return shift;
}

POINT InputCodes::ClientPoint(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace platform::win32

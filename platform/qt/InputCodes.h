#pragma once

// Checklist:
// - VirtualKey: Qt keys as Windows virtual key codes (letters, digits, F keys, arrows, editing keys)
// - Shift: the 1 Shift, 2 Ctrl, 4 Alt mask
// - Buttons: the 1 left, 2 right, 4 middle mouse button mask

#include <Qt>

namespace platform::qt {

// Qt's keys, modifiers and mouse buttons as the host's Windows-style codes: virtual key codes, the shift mask
// (1 Shift, 2 Ctrl, 4 Alt) and the button mask (1 left, 2 right, 4 middle).
class InputCodes {
public:
    // 0 for a key that has no virtual key code here.
    static int VirtualKey(int qtKey);
    static int Shift(Qt::KeyboardModifiers modifiers);
    static int Buttons(Qt::MouseButtons buttons);
};

} // namespace platform::qt

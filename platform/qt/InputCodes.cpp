// Checklist:
// - VirtualKey: Qt keys as Windows virtual key codes (letters, digits, F keys, arrows, editing keys)
// - Shift: the 1 Shift, 2 Ctrl, 4 Alt mask
// - Buttons: the 1 left, 2 right, 4 middle mouse button mask

#include "platform/qt/InputCodes.h"

#include "platform/Types.h"

#include <array>
#include <utility>

namespace platform::qt {

namespace {

constexpr std::array<std::pair<int, int>, 26> kNamedKeys{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},        {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10},      {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, 0x13},     {Qt::Key_CapsLock, 0x14},   {Qt::Key_Escape, 0x1B},  {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22},   {Qt::Key_End, 0x23},     {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},         {Qt::Key_Right, 0x27},   {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},     {Qt::Key_Insert, 0x2D},     {Qt::Key_Delete, 0x2E},  {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},   {Qt::Key_ScrollLock, 0x91},
}};

constexpr int kFirstFunctionKey = 0x70;

} // namespace

int InputCodes::VirtualKey(int qtKey) {
    // Qt numbers letters and digits by their upper-case ASCII codes, as the virtual key codes do.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return kFirstFunctionKey + (qtKey - Qt::Key_F1);
    for (const auto& [key, code] : kNamedKeys) {
        if (key == qtKey)
            return code;
    }
    return 0;
}

int InputCodes::Shift(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= kShift;
    if (modifiers & Qt::ControlModifier)
        shift |= kCtrl;
    if (modifiers & Qt::AltModifier)
        shift |= kAlt;
    return shift;
}

int InputCodes::Buttons(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

} // namespace platform::qt

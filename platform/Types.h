#pragma once

#include <cstdint>

namespace platform {

// A native window handle: the HWND on Windows, the QWidget's address under Qt (asking Qt for a window id
// would make every child a native window), a counter in the fake backend. 0 is no window.
using WindowHandle = std::uintptr_t;

// A colour r + 256 * g + 65536 * b; kNoColour means none (a tree node without its own back colour).
using Colour = std::int32_t;
inline constexpr Colour kNoColour = -1;

// In parentheses so that the RGB macro of the Windows headers does not replace the declaration.
constexpr Colour(RGB)(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

enum class MessageButtons { OK, OKCancel, YesNo };
enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageAnswer { OK, Cancel, Yes, No };

// The application-wide mouse pointer: the platform default, the hourglass, or a picture set with
// SetPointerPicture; Custom with no picture set is the platform's pointing hand.
enum class PointerKind { Default, Hourglass, Custom };

enum class WindowState { Normal, Maximised, Minimised };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Shift state of keyboard and mouse events, as the Windows controls report it.
enum ShiftMask : int { kShift = 1, kCtrl = 2, kAlt = 4 };

// Virtual key codes the host looks at.
inline constexpr int kKeyTab = 0x09;
inline constexpr int kKeyReturn = 0x0D;
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeySpace = 0x20;
inline constexpr int kKeyPageUp = 0x21;
inline constexpr int kKeyPageDown = 0x22;
inline constexpr int kKeyEnd = 0x23;
inline constexpr int kKeyHome = 0x24;
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyRight = 0x27;
inline constexpr int kKeyDown = 0x28;
inline constexpr int kKeyC = 'C';
inline constexpr int kKeyV = 'V';
inline constexpr int kKeyX = 'X';

// How a view of a text taller than its box moves: a line, a page less a line, or to either end.
enum class ScrollStep { LineUp, LineDown, PageUp, PageDown, Top, Bottom };

} // namespace platform

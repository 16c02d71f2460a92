#pragma once

#include "platform/Platform.h"

#include <filesystem>
#include <string_view>

// What the shared backend tests take from the backend they run against, beyond the platform interfaces: the
// one platform of the test program, real input delivered as the desktop delivers it, and a picture's hot
// spot. Each desktop backend's test program links its own definitions.
namespace backend_test {

platform::Platform& Ui();
// Presses and releases the left button at a point of a control, in the pixels its events report.
void Click(platform::WindowHandle control, platform::Point point);
// The pointer moved over a point of a control, as the desktop delivers a move.
void MovePointer(platform::WindowHandle control, platform::Point point);
// A key pressed and released on the control that has the keyboard.
void PressKey(platform::WindowHandle control, int virtualKey);
// The characters of a UTF-8 text typed on the control that has the keyboard, or on this one, as the desktop
// delivers typed text (WM_CHAR; a key event's text).
void TypeText(platform::WindowHandle control, std::string_view utf8);
// Lets the user-interface events run for that long.
void RunEventsFor(int milliseconds);
platform::Point HotSpot(const platform::Picture& picture);
// The colour a window shows at a point, its child controls drawn as the desktop draws them; the window's
// paint work is done first.
platform::Colour ShownColour(platform::WindowHandle window, platform::Point point);
// A folder of this test program's own for the files it writes.
std::filesystem::path Folder();

} // namespace backend_test

#pragma once

#include <string_view>

namespace platform::system {

// Prints UTF-8 text where the person who started the program reads it. Linux: standard output. Windows,
// where the program is a GUI program: its standard output when that was redirected to a file or a pipe,
// else the console of the shell that started it (AttachConsole(ATTACH_PARENT_PROCESS)), written wide. False
// when there is neither, as for a program started from Explorer; nothing is printed then.
bool PrintToConsole(std::string_view utf8);

} // namespace platform::system

#pragma once

#include <filesystem>

namespace platform::system {

// Opens a document with the program the desktop associates with it: starts "xdg-open" (or the program
// named by $COURSEHOST_OPENER) with the document's absolute path as its one argument, found on PATH and
// given as an argument vector, never through a shell, and does not wait for it. False when the opener
// cannot be started; what the opener does afterwards is not reported.
bool ShellOpen(const std::filesystem::path& document);

} // namespace platform::system

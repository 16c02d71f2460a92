#pragma once

#include <istream>
#include <string>

namespace platform {
class Platform;
}

namespace host {

// Next line of a file opened for sequential reading, without its terminator, decoded with the ANSI code page
// of localeId. Line ends are taken to be two bytes (CR LF). Call only when the file is not at its end. After
// a read error it shows the error once, returns what it had read and leaves the stream failed, so the
// caller's loop ends.
std::string GetLine(platform::Platform& ui, std::istream& file, int localeId);

} // namespace host

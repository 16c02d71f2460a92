#pragma once

#include <string>

namespace host {

// A transcript line of the Windows build written as on Linux, so that one golden transcript serves both: in
// a logged text that starts with the scenario's folder ("$DIR"), each backslash of the path (logged as "\\")
// becomes a slash.
std::string SlashedPaths(std::string line);

} // namespace host

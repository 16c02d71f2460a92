#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::system {

// The program's arguments after its name, in UTF-8. On Windows they are taken from the wide command line
// (GetCommandLineW, split by CommandLineToArgvW), as argv is in the ANSI code page; on Linux argv as it is.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// An environment variable's value in UTF-8 (on Windows read wide); nothing when it is unset or empty.
std::optional<std::string> EnvironmentValue(std::string_view name);

} // namespace platform::system

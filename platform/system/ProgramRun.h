#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::system {

// Runs a program to its end: found on PATH when its name has no folder, its arguments handed over as they
// are, never through a shell. Its exit code; nothing when it cannot be started.
std::optional<int> RunProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace platform::system

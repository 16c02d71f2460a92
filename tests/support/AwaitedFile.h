#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The content of a file that a program not waited for writes, once it is there; nothing if it never comes
// within about ten seconds.
std::optional<std::string> AwaitFile(const std::filesystem::path& file);

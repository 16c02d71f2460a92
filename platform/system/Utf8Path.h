#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::system {

// Paths from and to the UTF-8 text the program holds. On Windows a path made from a narrow string is read in
// the ANSI code page, so every path made from text goes through here: UTF-16 on Windows, the bytes as they
// are on Linux.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

} // namespace platform::system

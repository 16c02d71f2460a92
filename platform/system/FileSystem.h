#pragma once

#include <filesystem>

namespace platform::system {

// The separator that the course's documents write as a backslash.
#if defined(_WIN32)
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// A file or a folder of that name exists. False for the empty name and on any error.
bool PathExists(const std::filesystem::path& path);
// A regular file (not a folder) of that name exists, following links. False for the empty name and on any
// error.
bool IsFile(const std::filesystem::path& path);
// The folder that holds the running program.
std::filesystem::path ProgramFolder();
// Throws core::Error 76 "Path not found" when the folder cannot be made current.
void SetCurrentFolder(const std::filesystem::path& folder);

} // namespace platform::system

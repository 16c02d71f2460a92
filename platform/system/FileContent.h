#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace platform::system {

// The content of a regular file, following links, up to limit bytes (so that a huge or growing file costs no
// more). Nothing when the file does not exist. Throws core::Error 75 naming the file and saying in plain
// words what is wrong: a folder or a device in its place, no permission to read it, a failing disk.
std::optional<std::string> ReadFileContent(const std::filesystem::path& file,
                                           std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace platform::system

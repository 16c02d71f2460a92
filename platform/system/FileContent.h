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

// What a file that comes from outside (a course on a stick, a share) may hold: enough for any real course,
// little enough that a hostile one costs no more.
struct FileCap {
    static constexpr std::size_t kCourseText = std::size_t{16} << 20;
    static constexpr std::size_t kConfiguration = std::size_t{4} << 20;
    static constexpr std::size_t kLine = std::size_t{64} << 10;
};

// The content of a regular file of at most cap bytes, as ReadFileContent reads it; nothing when it does not
// exist. A larger one throws core::Error 75 naming the file and the cap, as do a line of more than
// FileCap::kLine bytes (between line feeds) and everything ReadFileContent refuses.
std::optional<std::string> ReadFileWithin(const std::filesystem::path& file, std::size_t cap);

} // namespace platform::system

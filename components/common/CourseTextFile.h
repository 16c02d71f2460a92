#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace components {

// The text files of a course (course list, lessons, dictionary, resource texts, student list) are written in
// the system's ANSI code page, as the files the host reads itself are; every component reads them through
// here, so that what it hands on is the program's UTF-8. A course may come from anywhere: only a regular file
// is read, and only up to platform::system::FileCap::kCourseText bytes in lines of at most FileCap::kLine.
class CourseTextFile {
public:
    // The whole file, decoded; nothing when there is none. Throws core::Error 75 naming the file when it
    // cannot be read: a folder, a device or a pipe in its place, a file beyond the caps, a failing disk.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // The file's lines, decoded, without their LF or CR LF ends; nothing and errors as Read.
    static std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file);
};

} // namespace components

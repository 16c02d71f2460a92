#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace components {

// The text files of a course (course list, resource texts, student list) are written in the system's ANSI
// code page, as the files the host reads itself are; every component reads them through here, so that what
// it hands on is the program's UTF-8.
class CourseTextFile {
public:
    // The whole file, decoded; nothing when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // The file's lines, decoded, without their LF or CR LF ends; nothing when it cannot be read.
    static std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file);
};

} // namespace components

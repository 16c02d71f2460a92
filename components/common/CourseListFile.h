#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// The course list as the demo keeps it: a text file in the system code page with one course-list entry a
// line, "key = Title | IndexKey | ToolNumber | ClassName". Blank lines and lines starting with "#" are
// skipped.
class CourseListFile {
public:
    // Throws core::Error 53 when the file cannot be read.
    static std::vector<std::string> Read(const std::filesystem::path& file);

    // The entry's key and title, trimmed; empty when the entry has no "=".
    static std::string KeyOf(std::string_view entry);
    static std::string TitleOf(std::string_view entry);
    // The title of the entry whose key is that one; empty when none is.
    static std::string TitleOfKey(const std::vector<std::string>& entries, std::string_view key);
    // The title of the tool whose id is that one: a tool's id is its key without the last component.
    static std::string TitleOfTool(const std::vector<std::string>& entries, std::string_view toolId);
};

} // namespace components

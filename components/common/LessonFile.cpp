/*
 * Parses a lesson text in one pass into sections of name and value lines. The section opened last
 * takes each entry, so the order of lines matters. A bad line is recorded as a problem and parsing
 * goes on.
 */
#include "components/common/LessonFile.h"

#include "components/common/CourseTextFile.h"
#include "components/common/CourseTextLines.h"
#include "core/Error.h"
#include "platform/system/Utf8Path.h"

namespace components {

LessonFile LessonFile::Parse(std::string_view text) {
    LessonFile file;
    ForEachContentLine(text, [&file](int number, const std::string& line) {
        if (line.front() == '[') {
            // The test for "]" must come first: for a line of "[" alone, size() - 2 would wrap
            // round to a huge length.
            if (line.back() != ']' || TrimmedCourseText(line.substr(1, line.size() - 2)).empty()) {
                file.m_problems.push_back({number, "a heading is \"[tool id]\""});
                return;
            }
            file.m_sections.push_back({TrimmedCourseText(line.substr(1, line.size() - 2)), number, {}});
            return;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos || TrimmedCourseText(line.substr(0, equals)).empty()) {
            file.m_problems.push_back({number, "a line is \"name = value\""});
            return;
        }
        if (file.m_sections.empty()) {
            file.m_problems.push_back({number, "\"" + line + "\" comes before the first [tool id]"});
            return;
        }
        // Only the first "=" divides: "a = b = c" has the value "b = c". An empty value is kept,
        // and so is a repeated name.
        file.m_sections.back().Entries.push_back(
            {TrimmedCourseText(line.substr(0, equals)), TrimmedCourseText(line.substr(equals + 1)), number});
    });
    return file;
}

LessonFile LessonFile::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = CourseTextFile::Read(file);
    if (!text)
        throw core::Error(core::ErrorNumber::kFileNotFound,
                          "File not found: " + platform::system::Utf8FromPath(file));
    return Parse(*text);
}

// The match is exact, letter case included, and the first of two sections with one id is found.
// The pointer leads into this object's list and must not outlive it.
const LessonFile::Section* LessonFile::Find(std::string_view toolId) const {
    for (const Section& section : m_sections) {
        if (section.ToolId == toolId)
            return &section;
    }
    return nullptr;
}

} // namespace components

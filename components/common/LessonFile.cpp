#include "components/common/LessonFile.h"

#include "components/common/CourseTextFile.h"
#include "core/Error.h"

namespace components {

namespace {

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

LessonFile LessonFile::Parse(std::string_view text) {
    LessonFile file;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']' || Trimmed(line.substr(1, line.size() - 2)).empty()) {
                file.m_problems.push_back({number, "a heading is \"[tool id]\""});
                continue;
            }
            file.m_sections.push_back({Trimmed(line.substr(1, line.size() - 2)), number, {}});
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos || Trimmed(line.substr(0, equals)).empty()) {
            file.m_problems.push_back({number, "a line is \"name = value\""});
            continue;
        }
        if (file.m_sections.empty()) {
            file.m_problems.push_back({number, "\"" + line + "\" comes before the first [tool id]"});
            continue;
        }
        file.m_sections.back().Entries.push_back(
            {Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), number});
    }
    return file;
}

LessonFile LessonFile::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = CourseTextFile::Read(file);
    if (!text)
        throw core::Error(core::ErrorNumber::kFileNotFound, "File not found: " + file.string());
    return Parse(*text);
}

const LessonFile::Section* LessonFile::Find(std::string_view toolId) const {
    for (const Section& section : m_sections) {
        if (section.ToolId == toolId)
            return &section;
    }
    return nullptr;
}

} // namespace components

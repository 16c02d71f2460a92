#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// The content of one lesson as a teacher writes it: a text file with a section for each of the lesson's
// tools, headed "[tool id]", holding "name = value" lines. Blank lines and lines starting with "#" are
// skipped. What the names mean depends on the tool's class (ToolContent). Every part keeps its line number,
// so that the course check can say where a fault is.
class LessonFile {
public:
    struct Entry {
        std::string Name;
        std::string Value;
        int Line = 0;
    };
    struct Section {
        std::string ToolId;
        int Line = 0;
        std::vector<Entry> Entries;
    };
    struct Problem {
        int Line = 0;
        std::string Message;
    };

    // Reads UTF-8 text. A line that is neither a heading nor "name = value", and a value before the first
    // heading, are problems and are otherwise passed over.
    static LessonFile Parse(std::string_view text);
    // Reads a file of the course folder, in the system code page. Throws core::Error 53 when it cannot.
    static LessonFile Read(const std::filesystem::path& file);

    const std::vector<Section>& Sections() const { return m_sections; }
    const std::vector<Problem>& Problems() const { return m_problems; }
    // The section of that tool; null when there is none.
    const Section* Find(std::string_view toolId) const;

private:
    std::vector<Section> m_sections;
    std::vector<Problem> m_problems;
};

} // namespace components

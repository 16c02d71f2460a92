/*
 * Reads the course list into trimmed entry lines and picks keys and titles out of them. Entries
 * stay plain strings, which KeyOf and TitleOf split again at each call. The two lookups walk the
 * list from the start, so the first match wins when a key is repeated.
 */
#include "components/common/CourseListFile.h"

#include "components/common/CourseTextFile.h"
#include "core/Error.h"
#include "platform/system/Utf8Path.h"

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

std::vector<std::string> CourseListFile::Read(const std::filesystem::path& file) {
    const std::optional<std::vector<std::string>> lines = CourseTextFile::ReadLines(file);
    if (!lines)
        throw core::Error(core::ErrorNumber::kFileNotFound,
                          "File not found: " + platform::system::Utf8FromPath(file));
    std::vector<std::string> entries;
    for (const std::string& line : *lines) {
        std::string entry = Trimmed(line);
        // Trimming comes before this test, so an indented "#" line is a comment too.
        if (!entry.empty() && entry.front() != '#')
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::string CourseListFile::KeyOf(std::string_view entry) {
    const size_t equals = entry.find('=');
    return equals == std::string_view::npos ? std::string() : Trimmed(entry.substr(0, equals));
}

std::string CourseListFile::TitleOf(std::string_view entry) {
    const size_t equals = entry.find('=');
    if (equals == std::string_view::npos)
        return {};
    const std::string_view rest = entry.substr(equals + 1);
    // Without a "|", find gives npos and the whole rest is the title; "a.b = Hello | K | 3" gives
    // "Hello".
    return Trimmed(rest.substr(0, rest.find('|')));
}

std::string CourseListFile::TitleOfKey(const std::vector<std::string>& entries, std::string_view key) {
    for (const std::string& entry : entries) {
        if (KeyOf(entry) == key)
            return TitleOf(entry);
    }
    return {};
}

std::string CourseListFile::TitleOfTool(const std::vector<std::string>& entries, std::string_view toolId) {
    for (const std::string& entry : entries) {
        const std::string key = KeyOf(entry);
        const size_t lastDot = key.rfind('.');
        // The key "unit1.quiz.2" belongs to the tool "unit1.quiz"; a key without a dot belongs to
        // no tool.
        if (lastDot != std::string::npos && std::string_view(key).substr(0, lastDot) == toolId)
            return TitleOf(entry);
    }
    return {};
}

} // namespace components

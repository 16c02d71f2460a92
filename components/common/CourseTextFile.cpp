#include "components/common/CourseTextFile.h"

#include "core/CodePage.h"
#include "platform/system/FileContent.h"

namespace components {

std::optional<std::string> CourseTextFile::Read(const std::filesystem::path& file) {
    const std::optional<std::string> bytes =
        platform::system::ReadFileWithin(file, platform::system::FileCap::kCourseText);
    if (!bytes)
        return std::nullopt;
    return core::DecodeCodePage(*bytes, core::SystemCodePage());
}

std::optional<std::vector<std::string>> CourseTextFile::ReadLines(const std::filesystem::path& file) {
    // A line feed is never part of a character in the code pages a course may be written in, so the lines
    // can be split after decoding.
    const std::optional<std::string> text = Read(file);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace components

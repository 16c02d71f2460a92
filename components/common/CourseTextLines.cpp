/*
 * Splits a text at line feeds and hands the trimmed lines that have content to a callback, one at
 * a time and in order.
 */
#include "components/common/CourseTextLines.h"

namespace components {

std::string TrimmedCourseText(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

void ForEachContentLine(std::string_view text,
                        const std::function<void(int number, const std::string& line)>& take) {
    int number = 0;
    size_t start = 0;
    // The text's end itself counts as a start, so a last line without a line feed needs no special
    // case; end + 1 then passes the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string line = TrimmedCourseText(text.substr(start, end - start));
        start = end + 1;
        // Counted before the filter, so skipped lines keep their numbers: in "#x", "", "foo" the
        // callback gets 3 for "foo".
        ++number;
        if (!line.empty() && line.front() != '#')
            take(number, line);
    }
}

} // namespace components

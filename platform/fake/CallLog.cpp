/*
 * Rewrites incoming lines with the registered substitutions, stores them in order of arrival and
 * hands them out whole or filtered by object. Substitution happens on entry, so a pair must be
 * added before the lines it is to change.
 */
#include "platform/fake/CallLog.h"

namespace platform::fake {

void CallLog::Append(std::string line) {
    for (const auto& [from, to] : m_substitutions) {
        // The search resumes behind the inserted text, so a replacement that contains the searched
        // text is not replaced again without end.
        for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
            line.replace(at, from.size(), to);
    }
    m_lines.push_back(std::move(line));
}

std::vector<std::string> CallLog::Lines(std::string_view object) const {
    std::vector<std::string> lines;
    for (const std::string& line : m_lines) {
        if (ObjectOf(line) == object)
            lines.push_back(line);
    }
    return lines;
}

std::string CallLog::Text() const {
    std::string text;
    for (const std::string& line : m_lines)
        text += line + '\n';
    return text;
}

void CallLog::Clear() {
    // The substitutions stay in force for the lines that follow.
    m_lines.clear();
}

void CallLog::AddSubstitution(std::string from, std::string to) {
    // An empty text is found at every position, so the loop in Append would insert without end.
    if (!from.empty())
        m_substitutions.emplace_back(std::move(from), std::move(to));
}

std::string_view CallLog::ObjectOf(std::string_view line) {
    // Whichever mark comes first decides: "tmrExit!Timer()" gives tmrExit, while in "Run()" the
    // bracket comes first and the name is empty. The result points into the caller's line.
    const size_t end = line.find_first_of(".!(");
    if (end == std::string_view::npos || line[end] == '(')
        return {};
    return line.substr(0, end);
}

} // namespace platform::fake

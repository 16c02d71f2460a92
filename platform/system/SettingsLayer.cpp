/*
 * Keeps one place's settings in a map keyed by the lower-cased name, so that adding, merging and
 * finding meet on the same key. ParseFile turns configuration text into such a layer, checking
 * names against the table behind FindSettingDefinition and collecting a problem for each rejected
 * line.
 */
#include "platform/system/SettingsLayer.h"

#include "platform/system/Settings.h"

#include <algorithm>

namespace platform::system {

namespace {

// The carriage return is among the blanks, so files with CRLF line ends read the same.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string SettingsLayer::Key(std::string_view name) {
    std::string key(name);
    std::ranges::transform(key, key.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return key;
}

void SettingsLayer::Add(std::string_view name, std::string value, std::string where) {
    m_entries.try_emplace(Key(name), Entry{std::move(value), std::move(where)});
}

// Entries already held stay, so layers must be merged in falling order of precedence; problems are
// appended from both, even where the other's value lost.
void SettingsLayer::Merge(const SettingsLayer& other) {
    for (const auto& [key, entry] : other.m_entries)
        m_entries.try_emplace(key, entry);
    m_problems.insert(m_problems.end(), other.m_problems.begin(), other.m_problems.end());
}

std::optional<SettingsLayer::Entry> SettingsLayer::Find(std::string_view name) const {
    const auto found = m_entries.find(Key(name));
    if (found == m_entries.end())
        return std::nullopt;
    return found->second;
}

SettingsLayer SettingsLayer::ParseFile(std::string_view text, std::string_view fileName) {
    SettingsLayer layer;
    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trimmed(text.substr(0, end));
        // A last line without a newline has end equal to the size, so end + 1 is clipped: for
        // "a=1" 4 becomes 3, which empties the text and ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        const std::string where = std::string(fileName) + ":" + std::to_string(lineNumber);
        const size_t equals = line.find('=');
        const std::string_view name = Trimmed(line.substr(0, equals));
        if (equals == std::string_view::npos || name.empty()) {
            layer.AddProblem(where + ": \"" + std::string(line) + "\" is no setting; write Name=value");
            continue;
        }
        if (FindSettingDefinition(name) == nullptr) {
            layer.AddProblem(where + ": there is no setting called " + std::string(name));
            continue;
        }
        layer.Add(name, std::string(Trimmed(line.substr(equals + 1))), where);
    }
    return layer;
}

} // namespace platform::system

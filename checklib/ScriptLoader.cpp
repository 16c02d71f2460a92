/*
 * Turns script text into items: the file is read as bytes, cut into trimmed lines without blanks
 * and comments, and the lines of each section are grouped into items. The kept lines are views
 * into the text, so the text must stay alive until both sections are parsed.
 */
#include "checklib/ScriptLoader.h"

#include "checklib/OVChkSys.h"
#include "checklib/WhiteSpace.h"

#include <array>
#include <fstream>
#include <new>
#include <stdexcept>
#include <utility>

namespace checklib {

ScriptLoader::ScriptLoader(CheckScript& script, LastError& lastError)
    : m_script(script), m_lastError(lastError) {}

bool ScriptLoader::LoadFile(const std::filesystem::path& path) {
    const auto content = ReadWholeFile(path);
    if (!content) {
        m_lastError.Store(CHK_NO_SCRIPT, -1, -1);
        return false;
    }
    return LoadText(*content);
}

bool ScriptLoader::LoadText(std::string_view content) {
    const auto lines = KeptLines(content);
    m_script.Clear();
    // An incomplete item in section 0 stops the load, so section 1 then stays empty.
    return ParseSection(0, lines) && ParseSection(1, lines);
}

std::optional<std::string> ScriptLoader::ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, 64 * 1024> chunk{};
    try {
        // The last read usually comes up short and fails, yet its bytes count. A file of 100000
        // bytes gives 65536, then 34464, and the next read gives 0 and ends the loop.
        while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
            content.append(chunk.data(), static_cast<size_t>(file.gcount()));
        }
    } catch (const std::length_error&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    // A folder opens but fails on its first read; that is a file that cannot be read.
    if (file.bad()) {
        return std::nullopt;
    }
    return content;
}

std::vector<std::string_view> ScriptLoader::KeptLines(std::string_view content) {
    std::vector<std::string_view> kept;
    while (!content.empty()) {
        const auto end = content.find('\n');
        const auto line = WhiteSpace::Trim(content.substr(0, end));
        // The line is trimmed already, so an indented # also starts a comment.
        if (!line.empty() && line.front() != '#') {
            kept.push_back(line);
        }
        if (end == std::string_view::npos) {
            break;
        }
        content.remove_prefix(end + 1);
    }
    return kept;
}

std::string ScriptLoader::SectionHeader(int32_t section) {
    return "[" + std::to_string(section) + "]";
}

bool ScriptLoader::ParseSection(int32_t section, const std::vector<std::string_view>& lines) {
    const auto header = SectionHeader(section);
    const auto end = SectionHeader(section + 1);
    const auto linesPerItem = static_cast<size_t>(CheckScript::LinesPerItem(section));
    bool inside = false;
    int32_t completeItems = 0;
    CheckScript::Item group;
    for (const auto line : lines) {
        if (!inside) {
            inside = line == header;
            continue;
        }
        // Section 0 ends at the line [1], section 1 at [2] or at the end of the text.
        if (line == end) {
            break;
        }
        // A full group is stored only when another line follows; the last one is left for the test
        // after the loop. With four lines per item, six lines store item 0 and leave two, which is
        // reported as item 1. A header with no lines under it is reported as item 0.
        if (group.size() == linesPerItem) {
            m_script.Append(section, std::exchange(group, {}));
            ++completeItems;
        }
        group.emplace_back(line);
    }
    // A section whose header is absent counts as empty, not as an error.
    if (!inside) {
        return true;
    }
    if (group.size() == linesPerItem) {
        m_script.Append(section, std::move(group));
        return true;
    }
    m_lastError.Store(CHK_BAD_SCRIPT_ITEM, section, completeItems);
    return false;
}

} // namespace checklib

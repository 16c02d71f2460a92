/*
 * Reads .reg text line by line and writes each key and value into a RegistryDocument as soon as
 * its line is understood. NextLine cuts the next line off m_rest into m_line, which the parsing
 * methods then take apart. A key line sets m_currentKey, under which the value lines after it are
 * stored. The first fault ends the run through Fail, which always throws; entries from earlier
 * lines then remain in the document passed in.
 */
#include "platform/system/RegistryParser.h"

#include "core/Error.h"
#include "platform/system/RegistryDocument.h"

namespace platform::system {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

void RegistryParser::ParseInto(RegistryDocument& document) {
    ParseHeader();
    while (NextLine()) {
        ParseLine(document);
    }
}

bool RegistryParser::NextLine() {
    if (m_finished) {
        return false;
    }
    ++m_lineNumber;
    const auto end = m_rest.find('\n');
    m_line = m_rest.substr(0, end);
    // What follows the last line break is a line too, so "a\n" gives "a" and then an empty line.
    if (end == std::string_view::npos) {
        m_finished = true;
    } else {
        m_rest.remove_prefix(end + 1);
    }
    if (m_line.size() > RegistryDocument::kMaxLineBytes) {
        Fail("the line is longer than " + std::to_string(RegistryDocument::kMaxLineBytes) + " bytes");
    }
    // Has to precede TextFault, which would take the carriage return of a CRLF ending for a
    // control character.
    if (m_line.ends_with('\r')) {
        m_line.remove_suffix(1);
    }
    if (const auto fault = RegistryDocument::TextFault(m_line)) {
        Fail("the line holds " + *fault);
    }
    return true;
}

void RegistryParser::ParseHeader() {
    // Looked for first, since NextLine would report such text only as bytes that are not UTF-8.
    if (m_rest.starts_with("\xFF\xFE") || m_rest.starts_with("\xFE\xFF")) {
        ++m_lineNumber;
        Fail("the file is UTF-16 text; it must be UTF-8");
    }
    // The mark is valid UTF-8 and would pass TextFault, but the header would then not compare
    // equal.
    if (m_rest.starts_with(kByteOrderMark)) {
        m_rest.remove_prefix(kByteOrderMark.size());
    }
    NextLine();
    const auto header = TrimBlanks(m_line);
    if (header != kHeader && header != kOldHeader) {
        Fail("the first line must be \"" + std::string(kHeader) + "\" or \"" + std::string(kOldHeader) +
             "\"");
    }
}

void RegistryParser::ParseLine(RegistryDocument& document) {
    m_line = TrimBlanks(m_line);
    if (m_line.empty() || m_line.front() == ';') {
        return;
    }
    if (m_line.front() == '[') {
        ParseKeyLine(document);
        return;
    }
    if (m_line.front() == '@' || m_line.front() == '"') {
        ParseValueLine(document);
        return;
    }
    Fail("expected a [key], a value or a comment");
}

void RegistryParser::ParseKeyLine(RegistryDocument& document) {
    if (m_line.size() < 2 || m_line.back() != ']') {
        Fail("a key line must end with \"]\"");
    }
    // A line of [] gives an empty path, which IsValidKeyPath turns down; blanks inside the
    // brackets stay part of the path.
    const auto path = m_line.substr(1, m_line.size() - 2);
    if (path.starts_with('-')) {
        Fail("deleting keys is not supported");
    }
    if (!RegistryDocument::IsValidKeyPath(path)) {
        Fail("invalid key path");
    }
    document.CreateKey(path);
    m_currentKey = path;
    m_inKey = true;
}

void RegistryParser::ParseValueLine(RegistryDocument& document) {
    if (!m_inKey) {
        Fail("a value before the first [key]");
    }
    std::string name;
    // For @ the name stays empty, and SetValue stores the data as the default value.
    if (m_line.front() == '@') {
        m_line.remove_prefix(1);
    } else {
        name = TakeQuoted();
    }
    m_line = TrimBlanks(m_line);
    if (!m_line.starts_with('=')) {
        Fail("expected \"=\" after the value name");
    }
    m_line = TrimBlanks(m_line.substr(1));
    if (m_line.starts_with('-')) {
        Fail("deleting values is not supported");
    }
    if (!m_line.starts_with('"')) {
        Fail("only string values (in quotes) are supported");
    }
    const auto data = TakeQuoted();
    // Only blanks may follow, so a comment behind a value is an error.
    if (!TrimBlanks(m_line).empty()) {
        Fail("unexpected text after the value");
    }
    document.SetValue(m_currentKey, name, data);
}

// Expects m_line to start with the opening quote and leaves it just past the closing one: from
// "a\"b"="c" it returns a"b and leaves ="c".
std::string RegistryParser::TakeQuoted() {
    std::string text;
    for (size_t index = 1; index < m_line.size(); ++index) {
        if (m_line[index] == '"') {
            m_line.remove_prefix(index + 1);
            return text;
        }
        if (m_line[index] == '\\') {
            ++index;
            // A backslash at the very end has nothing to escape, and the quote is still open.
            if (index == m_line.size()) {
                break;
            }
            if (m_line[index] != '\\' && m_line[index] != '"') {
                Fail("a backslash in quotes must be followed by \\ or \" (write \\\\ for one backslash)");
            }
        }
        text += m_line[index];
    }
    Fail("unterminated quoted text");
}

void RegistryParser::Fail(const std::string& reason) const {
    throw core::Error(kInvalidFileFormat, "Invalid file format: " + std::string(m_sourceName) + ", line " +
                                              std::to_string(m_lineNumber) + ": " + reason);
}

} // namespace platform::system

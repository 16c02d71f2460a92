/*
 * Fills a ConfigTable from configuration files and joins the lines of description files into one
 * text. Both table readers pass their lines to TakeLine, which skips comments, waits for [CONFIG]
 * and stops at [RULES]; they differ in how a line is fetched and decoded and in which value wins
 * for a repeated key. Files are opened through m_open, whose core::Error becomes a message box, or
 * is swallowed for the product file. The table readers look at the stream's bad state only after
 * their loop, so entries read before a failure are still returned.
 */
#include "host/menu/ConfigReader.h"

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "core/Text.h"
#include "host/startup/GetLine.h"
#include "host/startup/modMain.h"
#include "platform/Platform.h"
#include "platform/system/FileContent.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace host {

namespace {

constexpr int kUsEnglish = 1033;
constexpr std::string_view kProductFileName = "Product.cfg";
constexpr std::string_view kSectionHeader = "[CONFIG]";
constexpr std::string_view kEndHeader = "[RULES]";
constexpr std::int32_t kDeviceIoError = 57;

// Decides a repeated key: with "A=1" followed by "a=2", Replace ends with 2 and KeepFirst with 1.
enum class DuplicateKey { Replace, KeepFirst };

// The whole file at once, as a course's file may be hostile: only a regular file (a device or a pipe would
// never end, or never answer), of at most FileCap::kConfiguration bytes.
std::unique_ptr<std::istream> OpenFile(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file = platform::system::PathFromUtf8(path);
    std::optional<std::string> content =
        platform::system::ReadFileWithin(file, platform::system::FileCap::kConfiguration);
    if (content)
        return std::make_unique<std::istringstream>(std::move(*content), std::ios::binary);
    // The error_code overload keeps exists from throwing a filesystem_error here. A query that
    // fails gives false and so counts as a missing folder; a bare file name has no parent path and
    // goes straight to "file not found".
    std::error_code ignored;
    if (file.has_parent_path() && !fs::exists(file.parent_path(), ignored))
        throw core::Error::Standard(core::ErrorNumber::kPathNotFound);
    throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
}

// One line's bytes without its end; false at the end of the file. CR LF, a lone CR and a lone LF each end a
// line, so that files saved by editors that write bare LF still read line by line.
bool ReadLineBytes(std::istream& file, std::string& bytes) {
    bytes.clear();
    int byte = file.get();
    // Only an end of file before the first byte gives false. A last line without a line end is
    // still delivered, and an empty line gives true with empty bytes.
    if (byte == EOF)
        return false;
    while (byte != EOF && byte != '\r' && byte != '\n') {
        bytes.push_back(static_cast<char>(byte));
        byte = file.get();
    }
    // Takes the LF only straight after a CR, so "a\r\n\r\nb" reads as "a", "" and "b" without
    // extra empty lines.
    if (byte == '\r' && file.peek() == '\n')
        file.get();
    return true;
}

// Splits at the first "=" only: "Path = a=b" stores "a=b" under "Path". A line without "=" is
// passed over, while "Help=" stores an empty value.
void AddEntry(ConfigTable& table, std::string_view line, DuplicateKey rule) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    std::string key = core::TrimSpaces(line.substr(0, equals));
    std::string value = core::TrimSpaces(line.substr(equals + 1));
    // A line starting with "=" names no key; storing it under an empty key would only hide a typing error.
    if (key.empty())
        return;
    // Passes copies, as Replace still needs both texts when Add refuses the key.
    if (table.Add(key, value) || rule == DuplicateKey::KeepFirst)
        return;
    // Add never overwrites, so the old entry has to go first. The entry then carries the later
    // line's spelling of the key.
    table.Remove(key);
    table.Add(std::move(key), std::move(value));
}

// Takes one decoded line into the table; false when the line ends the reading.
bool TakeLine(std::string line, bool& inSection, ConfigTable& table, DuplicateKey rule) {
    // Cleaning comes first, so an indented "#" or "[CONFIG]" is recognised too.
    ConfigReader::CleanConfigLine(line);
    if (line.empty() || line.front() == '#')
        return true;
    if (core::EqualsNoCase(line, kSectionHeader)) {
        inSection = true;
        return true;
    }
    // Ends the reading even before [CONFIG] was seen, which leaves the table empty. Another header
    // such as "[OTHER]" does not close the section; it has no "=" and drops out in AddEntry.
    if (core::EqualsNoCase(line, kEndHeader))
        return false;
    if (inSection)
        AddEntry(table, line, rule);
    return true;
}

} // namespace

ConfigReader::ConfigReader(platform::Platform& ui) : ConfigReader(ui, OpenFile) {}

ConfigReader::ConfigReader(platform::Platform& ui, FileOpener opener) : m_ui(ui), m_open(std::move(opener)) {}

ConfigTable ConfigReader::ReadConfig(const std::string& path) {
    ConfigTable table;
    std::unique_ptr<std::istream> file = OpenConfigFile(path);
    if (!file)
        return table;
    bool inSection = false;
    std::string bytes;
    while (ReadLineBytes(*file, bytes)) {
        if (!TakeLine(core::DecodeCodePage(bytes, core::SystemCodePage()), inSection, table,
                      DuplicateKey::Replace))
            break;
    }
    // Plain end of file does not set bad, only a failed read does. The state is saved because
    // reset destroys the stream, which closes the file before the message shows.
    const bool failed = file->bad();
    file.reset();
    if (failed)
        m_ui.MessageBox(kProgramTitle, "There was an error reading the config data from tool file: " + path,
                        platform::MessageButtons::OK, platform::MessageIcon::None);
    return table;
}

std::unique_ptr<std::istream> ConfigReader::OpenConfigFile(const std::string& path) {
    std::unique_ptr<std::istream> file;
    // When the opener raises, the assignment never happens and the caller gets the null pointer.
    core::Guard([&] { file = m_open(path); },
                [&](const core::Error&) {
                    m_ui.MessageBox(kProgramTitle, "File " + path + " could not be opened.",
                                    platform::MessageButtons::OK, platform::MessageIcon::None);
                });
    return file;
}

void ConfigReader::CleanConfigLine(std::string& line) {
    std::replace(line.begin(), line.end(), '\t', ' ');
    line = core::TrimSpaces(line);
}

std::string ConfigReader::ReadDefinitionText(const std::string& path) {
    std::string text;
    const auto read = [&] {
        const std::unique_ptr<std::istream> file = m_open(path);
        if (!file)
            throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
        std::string bytes;
        while (ReadLineBytes(*file, bytes)) {
            // Tests the raw bytes without trimming, unlike TakeLine: a line of spaces or an
            // indented "#" stays in the text.
            if (bytes.empty() || bytes.front() == '#')
                continue;
            text += core::DecodeCodePage(bytes, core::SystemCodePage());
            text += "\r\n";
        }
        if (file->bad())
            throw core::Error(kDeviceIoError, "Device I/O error");
    };
    const auto report = [&](const core::Error& error) {
        m_ui.MessageBox(kProgramTitle, error.Description(), platform::MessageButtons::OK,
                        platform::MessageIcon::None);
        m_ui.MessageBox(kProgramTitle, "FileOpen Error", platform::MessageButtons::OK,
                        platform::MessageIcon::None);
    };
    // Lines gathered before a failure are dropped, so the caller never gets half a description.
    if (!core::Guard(read, report))
        return {};
    return text;
}

ConfigTable ConfigReader::ReadProductConfig(const std::string& directory) {
    const std::string path = directory + std::string(kProductFileName);
    ConfigTable table;
    std::unique_ptr<std::istream> file;
    core::Guard([&] { file = m_open(path); }, [](const core::Error&) {});
    if (!file)
        return table;
    bool inSection = false;
    // GetLine returns only text and no end mark, so the end is looked for before each call.
    while (file->peek() != EOF) {
        if (!TakeLine(GetLine(m_ui, *file, kUsEnglish), inSection, table, DuplicateKey::KeepFirst))
            break;
    }
    const bool failed = file->bad();
    file.reset();
    if (failed)
        m_ui.MessageBox(kProgramTitle,
                        "There was an error reading the config data from product file: " + path,
                        platform::MessageButtons::OK, platform::MessageIcon::None);
    return table;
}

} // namespace host

/*
 * Keeps window places in a tab-separated text file without caching anything: Find and Store both
 * read the whole file through ReadLines. Store then writes the full set of parsed lines back, so a
 * line that did not parse is gone after the next Store.
 */
#include "components/studentrec/ResourcePlaces.h"

#include "core/Error.h"
#include "core/Text.h"
#include "platform/system/DurableFile.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace components {

namespace {

struct Line {
    std::string Alias;
    ResourcePlaces::Place Place;
};

std::optional<Line> ParseLine(const std::string& text) {
    const std::vector<std::string> fields = core::Split(text, '\t');
    if (fields.size() != 5)
        return std::nullopt;
    Line line{fields[0], {}};
    std::istringstream numbers(fields[1] + ' ' + fields[2] + ' ' + fields[3] + ' ' + fields[4]);
    // Store writes with the same classic locale, so a decimal point is read back whatever locale
    // the program runs in.
    numbers.imbue(std::locale::classic());
    if (!(numbers >> line.Place.Left >> line.Place.Top >> line.Place.Width >> line.Place.Height))
        return std::nullopt;
    return line;
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
    std::vector<Line> lines;
    // A file that cannot be opened yields no lines: Find then answers nothing, and Store starts a
    // new list.
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        if (std::optional<Line> line = ParseLine(text))
            lines.push_back(std::move(*line));
    }
    return lines;
}

} // namespace

ResourcePlaces::ResourcePlaces(std::filesystem::path file) : m_file(std::move(file)) {}

std::optional<ResourcePlaces::Place> ResourcePlaces::Find(std::string_view alias) const {
    for (const Line& line : ReadLines(m_file)) {
        if (core::EqualsNoCase(line.Alias, alias))
            return line.Place;
    }
    return std::nullopt;
}

void ResourcePlaces::Store(std::string_view alias, const Place& place) const {
    // A tab would give the line a sixth field, and ParseLine accepts exactly five.
    if (alias.find_first_of("\t\r\n") != std::string_view::npos)
        return;
    std::vector<Line> lines = ReadLines(m_file);
    // Removes every spelling of the alias, so storing "map" replaces a line for "Map"; the new
    // line goes last.
    std::erase_if(lines, [&](const Line& line) { return core::EqualsNoCase(line.Alias, alias); });
    lines.push_back({std::string(alias), place});
    std::ostringstream text;
    text.imbue(std::locale::classic());
    for (const Line& line : lines)
        text << line.Alias << '\t' << line.Place.Left << '\t' << line.Place.Top << '\t' << line.Place.Width
             << '\t' << line.Place.Height << '\n';
    platform::system::WriteFileDurably(m_file, text.str());
}

} // namespace components

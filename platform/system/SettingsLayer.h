#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::system {

// The settings one place holds (the command line, a user's file or key, the machine's policy), each with
// where it was found, and what of that place could not be read. Names are compared without regard to letter
// case.
class SettingsLayer {
public:
    struct Entry {
        std::string Value;
        std::string Where;
    };

    // A value already held is kept: of several files of one layer the first read wins.
    void Add(std::string_view name, std::string value, std::string where);
    void AddProblem(std::string problem) { m_problems.push_back(std::move(problem)); }
    void Merge(const SettingsLayer& other);

    std::optional<Entry> Find(std::string_view name) const;
    const std::vector<std::string>& Problems() const { return m_problems; }

    // A "Name=value" file: one setting a line, blanks around name and value dropped, empty lines and lines
    // starting with # or ; passed over. A line that is no setting or names an unknown one is a problem
    // naming the file and the line; the other lines still count.
    static SettingsLayer ParseFile(std::string_view text, std::string_view fileName);

private:
    static std::string Key(std::string_view name);

    std::map<std::string, Entry> m_entries;
    std::vector<std::string> m_problems;
};

} // namespace platform::system

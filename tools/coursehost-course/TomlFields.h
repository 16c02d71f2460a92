#pragma once

#include "tools/coursehost-course/SourcePlace.h"

#include <set>
#include <string>
#include <string_view>
#include <toml++/toml.h>
#include <vector>

namespace coursetool {

// The keys of one table of a course source, taken one by one as the reader knows them; a key left over is
// a fault (most often a misspelt name), as is a value of the wrong kind. Every fault names the file, line
// and column of what is wrong.
class TomlFields {
public:
    TomlFields(const toml::table& table, std::filesystem::path file, std::vector<SourceFault>& faults);

    // A text; an empty one when the key is absent (a fault too when required) or not a text.
    SourceText Text(std::string_view key, bool required);
    // A text or a list of texts.
    std::vector<SourceText> Texts(std::string_view key);
    // A whole number; fallback when the key is absent or not a number.
    long long Integer(std::string_view key, long long fallback, SourcePlace& at);
    // The tables of a list of tables ("[[key]]"); none when the key is absent.
    std::vector<const toml::table*> Tables(std::string_view key);
    // Faults for the keys no call asked for.
    void RejectOthers(std::string_view what);

    SourcePlace Place() const { return PlaceOf(m_table); }
    SourcePlace PlaceOf(const toml::node& node) const;

private:
    void Fault(const SourcePlace& at, std::string message);

    const toml::table& m_table;
    std::filesystem::path m_file;
    std::vector<SourceFault>& m_faults;
    std::set<std::string, std::less<>> m_taken;
};

} // namespace coursetool

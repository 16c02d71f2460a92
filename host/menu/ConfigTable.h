#pragma once

#include "core/Text.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace host {

// The entries of a configuration file's [CONFIG] section: text values under keys that are unique without
// regard to letter case. The table judges no value; callers convert what they look up by the kind the key
// has.
class ConfigTable {
public:
    using Entries = std::map<std::string, std::string, core::NoCaseLess>;

    // False, and the table unchanged, when the key is present already.
    bool Add(std::string key, std::string value);
    void Remove(std::string_view key);
    bool Contains(std::string_view key) const;
    // The value of a present key. An absent key raises core::Error 5: the table supplies no default.
    const std::string& Item(std::string_view key) const;
    // The value, or empty text when the key is absent.
    std::string ItemOrEmpty(std::string_view key) const;

    std::size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    const Entries& AllEntries() const { return m_entries; }

private:
    Entries m_entries;
};

} // namespace host

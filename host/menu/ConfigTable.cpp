/*
 * Keeps text entries in one map whose comparison ignores letter case, so "Font" and "FONT" meet
 * the same entry.
 */
#include "host/menu/ConfigTable.h"

#include "core/Error.h"

#include <utility>

namespace host {

bool ConfigTable::Add(std::string key, std::string value) {
    return m_entries.emplace(std::move(key), std::move(value)).second;
}

void ConfigTable::Remove(std::string_view key) {
    // An absent key is no error here, unlike in Item.
    const auto entry = m_entries.find(key);
    if (entry != m_entries.end())
        m_entries.erase(entry);
}

bool ConfigTable::Contains(std::string_view key) const {
    return m_entries.find(key) != m_entries.end();
}

const std::string& ConfigTable::Item(std::string_view key) const {
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                          "Invalid procedure call or argument: it has no key " + std::string(key));
    // The reference is good only while the entry exists; removing it or destroying the table
    // leaves the reference dangling.
    return entry->second;
}

std::string ConfigTable::ItemOrEmpty(std::string_view key) const {
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? std::string() : entry->second;
}

} // namespace host

/*
 * Reads the values of one TOML table by key and collects faults instead of stopping at the first.
 * Each getter notes its key in m_taken, whatever it finds there. RejectOthers then reports the
 * keys not noted, so it has to be called after the getters. Faults go into the caller's list,
 * which several readers can share.
 */
#include "tools/coursehost-course/TomlFields.h"

namespace coursetool {

// The table and the list of faults are held by reference and must outlive this object.
TomlFields::TomlFields(const toml::table& table, std::filesystem::path file, std::vector<SourceFault>& faults)
    : m_table(table), m_file(std::move(file)), m_faults(faults) {}

SourcePlace TomlFields::PlaceOf(const toml::node& node) const {
    const toml::source_position begin = node.source().begin;
    // The file's own table starts nowhere; its keys start at the top of the file.
    return {m_file, begin.line == 0 ? 1 : static_cast<int>(begin.line),
            begin.column == 0 ? 1 : static_cast<int>(begin.column)};
}

void TomlFields::Fault(const SourcePlace& at, std::string message) {
    m_faults.push_back({at, std::move(message)});
}

// The result has a place even when there is no text: the value's own, or the table's for a missing
// key. Callers can thus report later faults at it.
SourceText TomlFields::Text(std::string_view key, bool required) {
    m_taken.emplace(key);
    const toml::node* node = m_table.get(key);
    if (node == nullptr) {
        if (required)
            Fault(Place(), "\"" + std::string(key) + "\" is missing");
        return {{}, Place()};
    }
    const std::optional<std::string> text = node->value<std::string>();
    if (!node->is_string() || !text) {
        Fault(PlaceOf(*node), "\"" + std::string(key) + "\" is a text in quotes");
        return {{}, PlaceOf(*node)};
    }
    // An empty required text is a fault, but its place is still returned.
    if (required && text->empty())
        Fault(PlaceOf(*node), "\"" + std::string(key) + "\" is empty");
    return {*text, PlaceOf(*node)};
}

std::vector<SourceText> TomlFields::Texts(std::string_view key) {
    const toml::node* node = m_table.get(key);
    // A single text counts as a list of one. It is read as required, so an empty one is a fault,
    // while a missing key gives an empty list without any.
    if (node != nullptr && node->is_string())
        return {Text(key, true)};
    m_taken.emplace(key);
    if (node == nullptr)
        return {};
    std::vector<SourceText> texts;
    const toml::array* array = node->as_array();
    if (array == nullptr) {
        Fault(PlaceOf(*node), "\"" + std::string(key) + "\" is a text or a list of texts");
        return texts;
    }
    for (const toml::node& element : *array) {
        if (!element.is_string()) {
            Fault(PlaceOf(element), "\"" + std::string(key) + "\" lists texts in quotes");
            // A wrong element is reported and left out; the texts around it are kept, so the list
            // can be shorter than the one written.
            continue;
        }
        texts.push_back({*element.value<std::string>(), PlaceOf(element)});
    }
    return texts;
}

long long TomlFields::Integer(std::string_view key, long long fallback, SourcePlace& at) {
    m_taken.emplace(key);
    // Set before the lookup, so at is usable when the key is missing and the fallback is returned.
    at = Place();
    const toml::node* node = m_table.get(key);
    if (node == nullptr)
        return fallback;
    at = PlaceOf(*node);
    // Checks the kind first: 2.5 or "2" is a fault and gives the fallback.
    if (!node->is_integer()) {
        Fault(at, "\"" + std::string(key) + "\" is a whole number");
        return fallback;
    }
    return *node->value<long long>();
}

std::vector<const toml::table*> TomlFields::Tables(std::string_view key) {
    m_taken.emplace(key);
    std::vector<const toml::table*> tables;
    const toml::node* node = m_table.get(key);
    if (node == nullptr)
        return tables;
    const toml::array* array = node->as_array();
    if (array == nullptr || !array->is_array_of_tables()) {
        Fault(PlaceOf(*node),
              "\"" + std::string(key) + "\" is written as [[" + std::string(key) + "]] tables");
        return tables;
    }
    // The pointers lead into the parsed document and are good for as long as it lives. The check
    // above makes sure that none is null.
    for (const toml::node& element : *array)
        tables.push_back(element.as_table());
    return tables;
}

void TomlFields::RejectOthers(std::string_view what) {
    for (const auto& [key, node] : m_table) {
        // A key whose value was of the wrong kind is in m_taken as well, so it is not reported a
        // second time here.
        if (m_taken.contains(key.str()))
            continue;
        const toml::source_position begin = key.source().begin;
        Fault({m_file, static_cast<int>(begin.line), static_cast<int>(begin.column)},
              "\"" + std::string(key.str()) + "\" means nothing in " + std::string(what));
    }
}

} // namespace coursetool

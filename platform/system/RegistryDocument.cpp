/*
 * Holds registry keys and values in nested maps and turns them into .reg text and back. Parse
 * hands the text to RegistryParser, which fills the document through CreateKey and SetValue, so
 * entries from a file pass the same checks as entries set by the program. Lookups fold the path
 * and name first, because the maps are keyed by the folded forms, while the first spelling lives
 * in Key::path and NamedValue::name. TextFault is the common rule for what may be stored, and
 * Serialise relies on it when it escapes nothing but backslashes and quotes.
 */
#include "platform/system/RegistryDocument.h"

#include "core/Error.h"
#include "core/Text.h"
#include "platform/system/RegistryParser.h"

#include <string>

namespace platform::system {
namespace {

// Length of the well-formed UTF-8 sequence at the front of text (overlong forms, surrogates and values past
// U+10FFFF are not well-formed), 0 when there is none.
size_t Utf8SequenceLength(std::string_view text) {
    // Reads the first byte unchecked, so text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    // These bounds apply to the second byte only. After 0xED the upper bound is 0x9F, so ED A0 80,
    // which would be the surrogate U+D800, gives 0; after 0xE0 the lower bound 0xA0 shuts out
    // overlong forms.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (size_t index = 1; index < length; ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        const auto first = index == 1;
        if (byte < (first ? low : 0x80) || byte > (first ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char character : text) {
        // RegistryParser::TakeQuoted undoes exactly these two escapes: C:\a is written as C:\\a.
        if (character == '\\' || character == '"') {
            out += '\\';
        }
        out += character;
    }
    out += '"';
}

void RequireStorable(std::string_view text, std::string_view what) {
    if (const auto fault = RegistryDocument::TextFault(text)) {
        throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                          "A registry " + std::string(what) + " cannot hold " + *fault);
    }
}

void RequireValidKeyPath(std::string_view keyPath) {
    if (!RegistryDocument::IsValidKeyPath(keyPath)) {
        throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                          "Invalid registry key path \"" + std::string(keyPath) + "\"");
    }
}

} // namespace

RegistryDocument RegistryDocument::Parse(std::string_view text, std::string_view sourceName) {
    RegistryDocument document;
    if (text.size() > kMaxTextBytes) {
        throw core::Error(kInvalidFileFormat, "Invalid file format: " + std::string(sourceName) +
                                                  " is larger than " + std::to_string(kMaxTextBytes) +
                                                  " bytes");
    }
    // Without this the parser would reject the empty text for its missing header.
    if (text.empty()) {
        return document;
    }
    RegistryParser(text, sourceName).ParseInto(document);
    return document;
}

std::string RegistryDocument::Serialise() const {
    std::string out(RegistryParser::kHeader);
    out += '\n';
    for (const auto& [folded, key] : m_keys) {
        out += "\n[";
        out += key.path;
        out += "]\n";
        for (const auto& [foldedName, value] : key.values) {
            // The empty name stands for the key's default value, which the parser reads back from
            // @.
            if (value.name.empty()) {
                out += '@';
            } else {
                AppendQuoted(out, value.name);
            }
            out += '=';
            AppendQuoted(out, value.data);
            out += '\n';
        }
    }
    return out;
}

std::optional<std::string> RegistryDocument::Value(std::string_view keyPath,
                                                   std::string_view valueName) const {
    const auto key = m_keys.find(core::FoldCase(keyPath));
    if (key == m_keys.end()) {
        return std::nullopt;
    }
    const auto value = key->second.values.find(core::FoldCase(valueName));
    if (value == key->second.values.end()) {
        return std::nullopt;
    }
    return value->second.data;
}

bool RegistryDocument::HasKey(std::string_view keyPath) const {
    const auto folded = core::FoldCase(keyPath);
    if (m_keys.contains(folded)) {
        return true;
    }
    // A parent need not have an entry of its own: after CreateKey with A\B alone, HasKey with A is
    // true through this search. The backslash in the prefix keeps a sibling such as AB from
    // counting as a subkey.
    const auto prefix = folded + '\\';
    const auto next = m_keys.lower_bound(prefix);
    return next != m_keys.end() && next->first.starts_with(prefix);
}

void RegistryDocument::SetValue(std::string_view keyPath, std::string_view valueName,
                                std::string_view value) {
    // The checks come before FindOrAddKey, so a rejected call leaves no new key behind.
    RequireValidKeyPath(keyPath);
    RequireStorable(valueName, "value name");
    RequireStorable(value, "value");
    auto& key = FindOrAddKey(keyPath);
    auto [entry, added] = key.values.try_emplace(core::FoldCase(valueName));
    if (added) {
        entry->second.name = valueName;
    }
    entry->second.data = value;
}

void RegistryDocument::CreateKey(std::string_view keyPath) {
    RequireValidKeyPath(keyPath);
    FindOrAddKey(keyPath);
}

void RegistryDocument::RemoveKey(std::string_view keyPath) {
    const auto folded = core::FoldCase(keyPath);
    m_keys.erase(folded);
    const auto prefix = folded + '\\';
    // Subkeys share the prefix and so lie next to each other in the sorted map; the first key
    // without it ends the run.
    auto next = m_keys.lower_bound(prefix);
    while (next != m_keys.end() && next->first.starts_with(prefix)) {
        next = m_keys.erase(next);
    }
}

std::optional<std::string> RegistryDocument::TextFault(std::string_view text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte == 0) {
            return "a NUL byte";
        }
        // Line breaks fall under this, which keeps each name and value on one line of the file.
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            return "a control character";
        }
        const auto length = Utf8SequenceLength(text);
        if (length == 0) {
            return "bytes that are not UTF-8 text";
        }
        text.remove_prefix(length);
    }
    return std::nullopt;
}

bool RegistryDocument::IsValidKeyPath(std::string_view keyPath) {
    // A leading "-" would read back as a deletion entry. Only the front of the whole path counts,
    // so A\-B is accepted.
    if (keyPath.empty() || keyPath.front() == '-' || TextFault(keyPath)) {
        return false;
    }
    for (const auto& part : core::Split(keyPath, '\\')) {
        if (part.empty()) {
            return false;
        }
    }
    return true;
}

RegistryDocument::Key& RegistryDocument::FindOrAddKey(std::string_view keyPath) {
    auto [key, added] = m_keys.try_emplace(core::FoldCase(keyPath));
    // An existing entry keeps its path, so writing to a\b after A\B leaves the spelling A\B.
    if (added) {
        key->second.path = keyPath;
    }
    return key->second;
}

} // namespace platform::system

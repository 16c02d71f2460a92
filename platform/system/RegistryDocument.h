#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::system {

// The parsed contents of a registry file in the .reg format:
//
//     Windows Registry Editor Version 5.00        (or REGEDIT4; a UTF-8 byte order mark may precede it)
//
//     [HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32]
//     @="/opt/zarvent/libtool.so"
//     "ThreadingModel"="Apartment"
//
// Inside quotes "\\" is a backslash and "\"" a quote; blank lines and lines starting with ";" are ignored.
// Only string values exist here: typed values (dword:, hex:) and deletion entries ([-...], "name"=-) are
// rejected, as is anything that is not UTF-8 text. An empty text is an empty document.
//
// Invariant: keys are held by their case-folded path and values by their case-folded name, so every path
// and name occurs once whatever its case; the spelling first written is kept. Serialise writes the keys
// in folded order, which puts every key before its subkeys, and Parse(Serialise()) gives the same document.
class RegistryDocument {
public:
    static constexpr size_t kMaxLineBytes = 1024 * 1024;
    // A hostile file of the largest size, all tiny keys, takes about 300 MB while it is read: the limit keeps
    // that bounded, and the registry of a course holds some kilobytes.
    static constexpr size_t kMaxTextBytes = 16 * 1024 * 1024;

    // Throws core::Error kInvalidFileFormat naming sourceName and the line at the first fault.
    static RegistryDocument Parse(std::string_view text, std::string_view sourceName);
    std::string Serialise() const;

    std::optional<std::string> Value(std::string_view keyPath, std::string_view valueName) const;
    bool HasKey(std::string_view keyPath) const;
    bool Empty() const { return m_keys.empty(); }

    // Both throw core::Error 5 for a path or text that the file cannot hold (see IsValidKeyPath).
    void SetValue(std::string_view keyPath, std::string_view valueName, std::string_view value);
    void CreateKey(std::string_view keyPath);
    // The key and its subkeys.
    void RemoveKey(std::string_view keyPath);

    // Not empty, no empty part between backslashes, no "-" in front, storable text (see TextFault).
    static bool IsValidKeyPath(std::string_view keyPath);
    // Why text cannot stand in the file ("a NUL byte", ...), or nothing when it can: UTF-8 with no control
    // character but tab.
    static std::optional<std::string> TextFault(std::string_view text);

private:
    struct NamedValue {
        std::string name;
        std::string data;
    };
    struct Key {
        std::string path;
        std::map<std::string, NamedValue> values;
    };

    Key& FindOrAddKey(std::string_view keyPath);

    std::map<std::string, Key> m_keys;
};

inline constexpr int32_t kInvalidFileFormat = 321;

} // namespace platform::system

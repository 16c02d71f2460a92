#pragma once

#include "platform/system/RegistryDocument.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::system {

// The registry on Linux: one UTF-8 text file in the .reg format (see RegistryDocument.h), shared by every
// process of the user. Key paths name their root, backslash-separated:
// "HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32". Paths and value names are compared without regard to case.
//
// Every call looks at the file afresh, so the writes of other processes are seen; the parsed file is kept for
// the process and parsed again only when the file changed (its inode, size or times), so that many lookups
// cost one parse. Readers hold a shared lock and writers an exclusive one on a sibling file "<file>.lock";
// a writer reads the file afresh under its lock and replaces it by renaming a complete temporary copy over
// it, so even a reader that could not take the lock never sees half a file.
// A missing file is an empty registry. A malformed file throws core::Error 321 naming the file and line;
// a file that cannot be read or written throws core::Error 75.
//
// A store may lie over a system-wide one, which the installation writes and users only read: reads look
// there first, so what the administrator set holds for everyone; writes and deletions touch the own file.
class RegistryStore {
public:
    explicit RegistryStore(std::filesystem::path file);
    RegistryStore(std::filesystem::path file, const std::filesystem::path& systemFile);

    // $COURSEHOST_REGISTRY alone when it is set. Otherwise $XDG_DATA_HOME/coursehost/registry.reg (else
    // ~/.local/share/coursehost/registry.reg) over the system-wide store /etc/coursehost/registry.reg, or
    // the file $COURSEHOST_SYSTEM_REGISTRY names.
    static RegistryStore Default();

    const std::filesystem::path& File() const { return m_file; }

    // The empty name is the key's default value ("@"). Nothing when the key or the value is absent.
    std::optional<std::string> ReadValue(std::string_view keyPath, std::string_view valueName) const;
    // True also when only a subkey of it holds values, as the key then exists implicitly.
    bool KeyExists(std::string_view keyPath) const;

    // Creates the key, the file and its folder as needed. A path with an empty part or a value or name
    // with a line break or NUL throws core::Error 5.
    void WriteValue(std::string_view keyPath, std::string_view valueName, std::string_view value);
    // Removes the key with all its subkeys; an absent key is no error.
    void DeleteKey(std::string_view keyPath);

private:
    std::shared_ptr<const RegistryDocument> Load() const;
    RegistryDocument ReadDocument() const;
    void Write(RegistryDocument document) const;

    std::filesystem::path m_file;
    std::shared_ptr<const RegistryStore> m_system;
};

} // namespace platform::system

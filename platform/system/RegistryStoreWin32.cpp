/*
 * Carries out the registry calls through advapi32, converting between UTF-8 and UTF-16 on the way.
 * Methods that take a key path first pass it to ParseKeyPath, which yields a predefined root
 * handle and a wide subkey, or throws before the registry is touched. An OpenKey then holds the
 * opened handle until the method returns. Reads report a key or value they cannot open as absent,
 * while writes and deletions throw with the system's error text.
 */
#include "core/Error.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/WideText.h"

#include <array>
#include <utility>
#include <windows.h>

// The registry on Windows is the system's own, through advapi32: the file of the Linux store plays no part,
// and every RegistryStore reads and writes the same registry. Keys are opened for reading unless the caller
// writes. A 32-bit program sees the 32-bit view, as the components it checks registered themselves there.

namespace platform::system {
namespace {

constexpr int32_t kPathFileAccessError = 75;

struct Root {
    std::string_view name;
    HKEY key;
};

// The HKEY_ constants are integers cast to pointers, which a constexpr array cannot hold. Short
// forms such as "HKLM" are not in the table and are refused.
const std::array<Root, 5> kRoots = {{
    {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {"HKEY_USERS", HKEY_USERS},
    {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
}};

// An empty subKey means the root itself, which reads accept and WriteValue and DeleteKey refuse.
struct KeyPath {
    HKEY root;
    std::wstring subKey;
};

// Folds only A to Z, independent of the locale; that is enough, as the root names are plain ASCII.
bool EqualsAsciiNoCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (size_t i = 0; i < left.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(left[i]) != lower(right[i])) {
            return false;
        }
    }
    return true;
}

// "ROOT\part\part": a known root and no empty part; anything else is an invalid call.
KeyPath ParseKeyPath(std::string_view path) {
    // "HKEY_USERS\A\B" splits into "HKEY_USERS" and "A\B". Without a backslash the whole path is
    // the root name and the rest is empty.
    const size_t separator = path.find('\\');
    const std::string_view rootName = path.substr(0, separator);
    const std::string_view rest =
        separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
    // An empty rest is wrong only after a separator: "HKEY_USERS" names the root, but
    // "HKEY_USERS\" ends in an empty part.
    const bool emptyPart = (separator != std::string_view::npos && rest.empty()) ||
                           rest.find("\\\\") != std::string_view::npos ||
                           (!rest.empty() && rest.back() == '\\');
    if (!emptyPart) {
        for (const Root& root : kRoots) {
            if (EqualsAsciiNoCase(root.name, rootName)) {
                return {root.key, WidenUtf8(rest)};
            }
        }
    }
    throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                      "Invalid registry key \"" + std::string(path) + "\"");
}

// Owns one key handle. It cannot be copied, since two owners would close the same handle twice.
class OpenKey {
public:
    OpenKey() = default;
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (m_key != nullptr) {
            RegCloseKey(m_key);
        }
    }

    // For one opening call per object: a second would overwrite the first handle without closing
    // it.
    HKEY* Out() { return &m_key; }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

bool HasLineBreakOrNul(std::string_view text) {
    // The length 3 is given because a plain C string would end at the NUL and leave it out of the
    // search.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

[[noreturn]] void ThrowAccessError(std::string_view what, std::string_view path, LSTATUS status) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot " + std::string(what) + " " +
                                                std::string(path) + ": " +
                                                SystemErrorText(static_cast<DWORD>(status)));
}

} // namespace

RegistryStore::RegistryStore(std::filesystem::path file) : m_file(std::move(file)) {}

RegistryStore RegistryStore::Default() {
    // The path stays empty because the methods here work on the system registry and do not use
    // m_file.
    return RegistryStore(std::filesystem::path());
}

std::optional<std::string> RegistryStore::ReadValue(std::string_view keyPath,
                                                    std::string_view valueName) const {
    const KeyPath path = ParseKeyPath(keyPath);
    OpenKey key;
    if (RegOpenKeyExW(path.root, path.subKey.c_str(), 0, KEY_QUERY_VALUE, key.Out()) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring name = WidenUtf8(valueName);
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer the call reports only type and size in bytes. Numbers and binary data count
    // as absent, as only text can be returned; REG_EXPAND_SZ text keeps its %variables%
    // unexpanded.
    if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return std::nullopt;
    }
    // "ab" stored with its terminator has size 6, which gives 6 / 2 + 1 = 4 characters, or 8 bytes
    // of room. The second query sets read to 6, so 3 characters remain, and the loop below removes
    // the NUL.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    DWORD read = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &read) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(read / sizeof(wchar_t));
    // The registry stores text as the writer passed it, with no terminator, one or several, so all
    // trailing NULs go.
    while (!value.empty() && value.back() == L'\0') {
        value.pop_back();
    }
    return NarrowToUtf8(value);
}

bool RegistryStore::KeyExists(std::string_view keyPath) const {
    const KeyPath path = ParseKeyPath(keyPath);
    OpenKey key;
    // A key that exists but that the user may not read also gives false.
    return RegOpenKeyExW(path.root, path.subKey.c_str(), 0, KEY_READ, key.Out()) == ERROR_SUCCESS;
}

void RegistryStore::WriteValue(std::string_view keyPath, std::string_view valueName, std::string_view value) {
    const KeyPath path = ParseKeyPath(keyPath);
    if (path.subKey.empty() || HasLineBreakOrNul(valueName) || HasLineBreakOrNul(value)) {
        throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                          "Invalid registry value under \"" + std::string(keyPath) + "\"");
    }
    OpenKey key;
    // Opens the key if it exists; otherwise creates it along with missing parent keys.
    const LSTATUS created =
        RegCreateKeyExW(path.root, path.subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, key.Out(), nullptr);
    if (created != ERROR_SUCCESS) {
        ThrowAccessError("create the key", keyPath, created);
    }
    const std::wstring name = WidenUtf8(valueName);
    const std::wstring data = WidenUtf8(value);
    // REG_SZ data must count its terminator: "ab" takes (2 + 1) * 2 = 6 bytes.
    const auto bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
    const LSTATUS written = RegSetValueExW(key.Get(), name.c_str(), 0, REG_SZ,
                                           reinterpret_cast<const BYTE*>(data.c_str()), bytes);
    if (written != ERROR_SUCCESS) {
        ThrowAccessError("write a value of", keyPath, written);
    }
}

void RegistryStore::DeleteKey(std::string_view keyPath) {
    const KeyPath path = ParseKeyPath(keyPath);
    // The deletion below takes the whole tree under the path, so a bare root is refused.
    if (path.subKey.empty()) {
        throw core::Error(core::ErrorNumber::kInvalidProcedureCall, "A registry root cannot be deleted");
    }
    const LSTATUS deleted = RegDeleteTreeW(path.root, path.subKey.c_str());
    // A key that is already gone counts as deleted, so repeating the call does no harm.
    if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND) {
        ThrowAccessError("delete the key", keyPath, deleted);
    }
}

} // namespace platform::system

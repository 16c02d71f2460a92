/*
 * Gathers the settings on Windows from the registry. Both layers come from the same reader, which
 * asks each registry view for every name in the definition table; unknown values in the key are
 * therefore passed over without a problem. Process combines them with the arguments once.
 */
#include "platform/system/ProcessArguments.h"
#include "platform/system/Settings.h"
#include "platform/system/WideText.h"

#include <windows.h>

namespace platform::system {

namespace {

constexpr const wchar_t* kUserKey = L"Software\\Orvane\\Zarvent";
constexpr const wchar_t* kPolicyKey = L"Software\\Policies\\Orvane\\Zarvent";

std::optional<std::string> ReadValue(HKEY key, std::string_view name) {
    const std::wstring wideName = WidenUtf8(name);
    DWORD type = 0;
    DWORD size = 0;
    // This first call, with no buffer, only fetches the type and the size in bytes.
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number = 0;
        RegQueryValueExW(key, wideName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size);
        return std::to_string(number);
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return std::nullopt;
    // Registry strings may lack a terminator, so one more character is allotted: 6 bytes of "abc"
    // give a buffer of 4 characters, 8 bytes.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()),
                         &size) != ERROR_SUCCESS)
        return std::nullopt;
    // Cuts at the first NUL, dropping the stored terminator and the spare; %NAME% parts of a
    // REG_EXPAND_SZ stay unexpanded.
    text.resize(wcsnlen(text.c_str(), text.size()));
    return NarrowToUtf8(text);
}

// The 64-bit view first, then the 32-bit one, so that a 32-bit and a 64-bit program read the same policy
// whichever view an installer wrote.
void ReadKeyInto(SettingsLayer& layer, HKEY root, const wchar_t* subKey, const std::string& where) {
    for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        HKEY key = nullptr;
        // A key absent from this view is no problem; the other view is still tried.
        if (RegOpenKeyExW(root, subKey, 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS)
            continue;
        for (const SettingDefinition& definition : SettingDefinitions()) {
            if (auto value = ReadValue(key, definition.Name))
                layer.Add(definition.Name, std::move(*value), where);
        }
        RegCloseKey(key);
    }
}

} // namespace

std::vector<std::string> Settings::ProcessArguments() {
    return ProgramArguments(0, nullptr);
}

SettingsLayer Settings::UserSettings() {
    SettingsLayer layer;
    ReadKeyInto(layer, HKEY_CURRENT_USER, kUserKey, "HKCU\\Software\\Orvane\\Zarvent");
    return layer;
}

SettingsLayer Settings::MachinePolicy() {
    SettingsLayer layer;
    ReadKeyInto(layer, HKEY_LOCAL_MACHINE, kPolicyKey, "HKLM\\Software\\Policies\\Orvane\\Zarvent");
    return layer;
}

const Settings& Settings::Process() {
    // Built on the first call; registry changes after that are not seen.
    static const Settings process({ProcessArguments(), UserSettings(), MachinePolicy()});
    return process;
}

} // namespace platform::system

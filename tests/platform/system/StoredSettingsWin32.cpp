/*
 * Writes settings as registry values and remembers their names, so that the destructor can delete
 * them again. The user's values go under the current user's root and the policy under the
 * machine's, through the same helpers. Only values are deleted; the keys created for them stay.
 */
#include "StoredSettings.h"
#include "platform/system/WideText.h"

#include <windows.h>

namespace {

constexpr const wchar_t* kUserKey = L"Software\\Orvane\\Zarvent";
constexpr const wchar_t* kPolicyKey = L"Software\\Policies\\Orvane\\Zarvent";

// The size is in bytes, whatever the type of the data. The key is created if it is not there yet
// and opened otherwise.
void SetValue(HKEY root, const wchar_t* subKey, const std::string& name, DWORD type, const void* data,
              DWORD size) {
    HKEY key = nullptr;
    RegCreateKeyExW(root, subKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    RegSetValueExW(key, platform::system::WidenUtf8(name).c_str(), 0, type, static_cast<const BYTE*>(data),
                   size);
    RegCloseKey(key);
}

void SetText(HKEY root, const wchar_t* subKey, const std::string& name, const std::string& value) {
    const std::wstring wide = platform::system::WidenUtf8(value);
    // A REG_SZ value is stored with its closing zero and measured in bytes: "Lab 3" has 5
    // characters, so (5 + 1) * 2 = 12.
    SetValue(root, subKey, name, REG_SZ, wide.c_str(),
             static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

void DeleteValues(HKEY root, const wchar_t* subKey, const std::vector<std::string>& names) {
    HKEY key = nullptr;
    // A key that cannot be opened leaves nothing to delete. A name set twice is also listed twice,
    // and its second deletion simply finds no value.
    if (RegOpenKeyExW(root, subKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    for (const std::string& name : names)
        RegDeleteValueW(key, platform::system::WidenUtf8(name).c_str());
    RegCloseKey(key);
}

} // namespace

// Nothing to hold here, but the unique_ptr member needs a complete type where the constructor and
// destructor are defined.
struct StoredSettings::Place {};

StoredSettings::StoredSettings() = default;

StoredSettings::~StoredSettings() {
    DeleteValues(HKEY_CURRENT_USER, kUserKey, m_userNames);
    DeleteValues(HKEY_LOCAL_MACHINE, kPolicyKey, m_machineNames);
}

void StoredSettings::SetUser(const std::string& name, const std::string& value) {
    SetText(HKEY_CURRENT_USER, kUserKey, name, value);
    m_userNames.push_back(name);
}

void StoredSettings::SetMachine(const std::string& name, const std::string& value) {
    SetText(HKEY_LOCAL_MACHINE, kPolicyKey, name, value);
    m_machineNames.push_back(name);
}

void StoredSettings::SetMachineNumber(const std::string& name, unsigned long number) {
    // The registry call takes the address of the data, so the number is first put into a variable
    // of exactly the stored type.
    const DWORD value = number;
    SetValue(HKEY_LOCAL_MACHINE, kPolicyKey, name, REG_DWORD, &value, sizeof(value));
    m_machineNames.push_back(name);
}

#pragma once

#include <memory>
#include <string>
#include <vector>

// The user's settings and the machine's policy where this system keeps them, written for one test and taken
// away afterwards. Linux: coursehost.conf files in folders of the test's own, found through XDG_CONFIG_HOME
// and XDG_CONFIG_DIRS. Windows: the values under HKCU\Software\Orvane\Zarvent and
// HKLM\Software\Policies\Orvane\Zarvent (of the prefix the tests run in).
class StoredSettings {
public:
    StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;
    ~StoredSettings();

    void SetUser(const std::string& name, const std::string& value);
    void SetMachine(const std::string& name, const std::string& value);
    // Linux: the file's text as it stands (for the tests of its errors); Windows: a REG_DWORD value.
    void SetMachineNumber(const std::string& name, unsigned long number);

private:
    struct Place;
    std::vector<std::string> m_userNames;
    std::vector<std::string> m_machineNames;
    std::unique_ptr<Place> m_place;
};

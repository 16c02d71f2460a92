/*
 * Keeps the settings as two text files in a temporary folder and points the XDG variables at them
 * for as long as the object lives.
 */
#include "StoredSettings.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <memory>

// The order of the members matters: the variables are built from the folder's path, and being
// destroyed in reverse order they go before the folder does.
struct StoredSettings::Place {
    TemporaryFolder folder;
    EnvironmentVariable user{"XDG_CONFIG_HOME", (folder.Path() / "user").string()};
    EnvironmentVariable machine{"XDG_CONFIG_DIRS", (folder.Path() / "machine").string()};
    std::string userText;
    std::string machineText;
};

StoredSettings::StoredSettings() : m_place(std::make_unique<Place>()) {}

StoredSettings::~StoredSettings() = default;

void StoredSettings::SetUser(const std::string& name, const std::string& value) {
    // The text is gathered and the whole file written again at each call, so earlier settings stay
    // in it.
    m_place->userText += name + "=" + value + "\n";
    m_place->folder.Write("user/coursehost/coursehost.conf", m_place->userText);
}

void StoredSettings::SetMachine(const std::string& name, const std::string& value) {
    m_place->machineText += name + " = " + value + "\n";
    m_place->folder.Write("machine/coursehost/coursehost.conf", m_place->machineText);
}

void StoredSettings::SetMachineNumber(const std::string& name, unsigned long number) {
    SetMachine(name, std::to_string(number));
}

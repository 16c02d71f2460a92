#pragma once

#include "platform/system/SettingsLayer.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::system {

// Where a setting's value came from, in the order of the lookup: the first of command line, environment,
// user, machine that has a value wins, else the built-in default. For a setting whose policy wins
// (LanStudentsFolder: a learner must not redirect the lab's records) the machine's policy comes first.
enum class SettingOrigin { CommandLine, Environment, User, Machine, BuiltIn };

std::string_view OriginName(SettingOrigin origin);

struct SettingDefinition {
    std::string_view Name;
    // The environment variable of tests and experts.
    std::string_view Variable;
    std::string_view Meaning;
    std::string_view BuiltIn;
    bool PolicyWins = false;
};

// The settings this system knows, in the order --help and --settings show them.
std::span<const SettingDefinition> SettingDefinitions();
const SettingDefinition* FindSettingDefinition(std::string_view name);

struct SettingValue {
    std::string Value;
    SettingOrigin Origin = SettingOrigin::BuiltIn;
    // The file and line, the registry key, the variable or the argument that gave it.
    std::string Where;
};

// One lookup of every setting. Built from the running process (Settings::Process) or, in tests, from layers
// of their own.
class Settings {
public:
    struct Layers {
        std::vector<std::string> Arguments;
        SettingsLayer User;
        SettingsLayer Machine;
    };

    explicit Settings(Layers layers);
    // The command line of this process, its environment as it is at each lookup, and the user's settings
    // and the machine's policy as they were stored when first asked for (read once per process).
    static const Settings& Process();

    // The arguments of this process after the program's name, in UTF-8, wherever they are asked for (also
    // in a component's library, which never sees main's).
    static std::vector<std::string> ProcessArguments();
    // Windows: HKCU\Software\Orvane\Zarvent. Linux: $XDG_CONFIG_HOME/coursehost/coursehost.conf
    // (~/.config/coursehost/coursehost.conf).
    static SettingsLayer UserSettings();
    // Windows: HKLM\Software\Policies\Orvane\Zarvent, of both registry views. Linux:
    // /etc/coursehost/coursehost.conf, then coursehost/coursehost.conf of each of $XDG_CONFIG_DIRS
    // (/etc/xdg); the first that has a setting gives it.
    static SettingsLayer MachinePolicy();

    // Nothing when no layer has it: the built-in default applies, which the user of the setting knows.
    std::optional<SettingValue> Find(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;
    // What could not be read of the settings, each naming its file and line, key or argument.
    std::vector<std::string> Problems() const;

    // "--set Name=value" anywhere on the command line ("/set Name=value" too on Windows).
    static SettingsLayer ParseArguments(const std::vector<std::string>& arguments);

private:
    SettingsLayer m_commandLine;
    SettingsLayer m_user;
    SettingsLayer m_machine;
};

} // namespace platform::system

/*
 * Answers which value a named setting has and which layer gave it. A static table of definitions,
 * one for Windows and one for other systems, is what names are checked against; --set pairs that
 * name nothing in it become problems instead of entries. The constructor parses the arguments into
 * a layer and takes over the user and machine layers. Lookups leave those three unchanged and ask
 * only the environment anew. Find stops at the first layer with a non-empty value, Value drops the
 * origin, and Problems joins the complaints of the three layers.
 */
#include "platform/system/Settings.h"

#include "platform/system/ProcessArguments.h"

#include <algorithm>
#include <array>

namespace platform::system {

namespace {

// Folds only the ASCII letters A to Z, so the result does not depend on the locale and other bytes
// of UTF-8 text must match exactly. SettingsLayer::Key folds the same way; both must change
// together, or a name accepted here could miss its entry in a layer.
bool SameName(std::string_view left, std::string_view right) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(left, right, [&](char a, char b) { return lower(a) == lower(b); });
}

// The settings of the components that are the same on both systems.
constexpr SettingDefinition kToday{
    "Today", "COURSEHOST_TODAY",
    "the day the course dates reviews, scores and progress by, written 2027-01-04: "
    "to try several days of review in one sitting",
    "the system's date"};
constexpr SettingDefinition kMicrophoneFile{"MicrophoneFile", "COURSEHOST_MICROPHONE_FILE",
                                            "a WAV file the Speak tool records instead of the microphone",
                                            "the system's default input"};

#if defined(_WIN32)
// The order here is the order SettingDefinitions hands out. The trailing true is PolicyWins, which
// moves the machine's layer to the front in Find; entries without it keep the default false.
constexpr std::array kDefinitions = {
    SettingDefinition{"StudentsFolder", "COURSEHOST_STUDENTS",
                      "the learners' records, one folder per learner",
                      "the known folder of roaming application data + Orvane\\Zarvent\\Students"},
    SettingDefinition{
        "LanStudentsFolder", "COURSEHOST_LAN_STUDENTS",
        "with -lan: the students folder every seat of a lab shares, e.g. \\\\server\\share\\lab; "
        "the machine's policy wins over the user's setting",
        "the StudentsFolder", true},
    SettingDefinition{
        "Seat", "COURSEHOST_SEAT",
        "with -lan: this seat's name, which another seat shows when refused a learner held here",
        "the computer's name"},
    SettingDefinition{"ServerCourse", "COURSEHOST_SERVER_COURSE",
                      "with -server: the course folder on the server share",
                      "none: -server reads the seat's copy"},
    SettingDefinition{"CourseFolder", "COURSEHOST_COURSE", "the course folder (disc root, menu, pictures)",
                      "the folder course beside the components, else the installed demo course"},
    kToday,
    kMicrophoneFile,
};
#else
// Names present only in this table, such as CodePage, are unknown to the Windows build, which
// reports "--set CodePage=1252" as a problem.
constexpr std::array kDefinitions = {
    SettingDefinition{"StudentsFolder", "COURSEHOST_STUDENTS",
                      "the learners' records, one folder per learner",
                      "$XDG_DATA_HOME/coursehost/students (~/.local/share/coursehost/students)"},
    SettingDefinition{"LanStudentsFolder", "COURSEHOST_LAN_STUDENTS",
                      "with -lan: the students folder every seat of a lab shares (the school's file server "
                      "mounted on each seat); the machine's policy wins over the user's setting",
                      "the StudentsFolder", true},
    SettingDefinition{
        "Seat", "COURSEHOST_SEAT",
        "with -lan: this seat's name, which another seat shows when refused a learner held here",
        "the host name"},
    SettingDefinition{"ServerCourse", "COURSEHOST_SERVER_COURSE",
                      "with -server: the course folder on the server share",
                      "none: -server reads the seat's copy"},
    SettingDefinition{"CourseFolder", "COURSEHOST_COURSE", "the course folder (disc root, menu, pictures)",
                      "course/ beside the components, else the installed share/coursehost/demo"},
    SettingDefinition{"CodePage", "COURSEHOST_ACP",
                      "the system code page of single-byte text in files and library calls "
                      "(1252, 1251, 1250, 932, 936, 949, 950)",
                      "1252"},
    SettingDefinition{"RegistryFile", "COURSEHOST_REGISTRY",
                      "the registry store, a .reg text file; when set, the only store",
                      "$XDG_DATA_HOME/coursehost/registry.reg over the SystemRegistryFile"},
    SettingDefinition{"SystemRegistryFile", "COURSEHOST_SYSTEM_REGISTRY",
                      "the system-wide registry store, read before the user's, never written",
                      "/etc/coursehost/registry.reg"},
    SettingDefinition{"RuntimeFolder", "COURSEHOST_RUNTIME_DIR", "the folder of the single-instance lock",
                      "$XDG_RUNTIME_DIR, else /tmp"},
    SettingDefinition{"DocumentOpener", "COURSEHOST_OPENER", "the program that opens documents (the manual)",
                      "xdg-open"},
    kToday,
    kMicrophoneFile,
};
#endif

// The whole argument must match, so "--set=Seat=A" is not taken as a setting and raises no
// problem.
bool IsSetWord(std::string_view argument) {
#if defined(_WIN32)
    if (SameName(argument, "/set"))
        return true;
#endif
    return SameName(argument, "--set");
}

} // namespace

std::string_view OriginName(SettingOrigin origin) {
    switch (origin) {
    case SettingOrigin::CommandLine:
        return "command line";
    case SettingOrigin::Environment:
        return "environment";
    case SettingOrigin::User:
        return "user";
    case SettingOrigin::Machine:
        return "machine";
    case SettingOrigin::BuiltIn:
        break;
    }
    return "built-in";
}

std::span<const SettingDefinition> SettingDefinitions() {
    return kDefinitions;
}

// Scans the table; the pointer stays valid for the life of the process because it points into a
// constant static array. Null means the name is unknown.
const SettingDefinition* FindSettingDefinition(std::string_view name) {
    const auto found = std::ranges::find_if(
        kDefinitions, [&](const SettingDefinition& d) { return SameName(d.Name, name); });
    return found == kDefinitions.end() ? nullptr : &*found;
}

Settings::Settings(Layers layers)
    : m_commandLine(ParseArguments(layers.Arguments)), m_user(std::move(layers.User)),
      m_machine(std::move(layers.Machine)) {}

SettingsLayer Settings::ParseArguments(const std::vector<std::string>& arguments) {
    SettingsLayer layer;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!IsSetWord(arguments[i]))
            continue;
        if (i + 1 == arguments.size()) {
            layer.AddProblem("command line: " + arguments[i] + " without Name=value after it");
            break;
        }
        // Consumes the next argument whatever it holds: in "--set --set Seat=A" the second --set
        // is taken as the setting and reported, and Seat=A is then skipped as an ordinary
        // argument.
        const std::string& setting = arguments[++i];
        const size_t equals = setting.find('=');
        // Without an equals sign the name becomes the whole argument, so a bare "Seat" would pass
        // the table lookup; the npos test below rejects it before equals + 1 could wrap to 0. Only
        // the first sign splits: "Seat=A=B" gives Seat the value "A=B". Blanks are not trimmed
        // here, so "Seat =A" is reported.
        const std::string_view name = std::string_view(setting).substr(0, equals);
        if (equals == std::string::npos || FindSettingDefinition(name) == nullptr) {
            layer.AddProblem("command line: \"" + setting + "\" names no setting; write --set Name=value");
            continue;
        }
        // Add keeps what is already held, so of "--set Seat=A --set Seat=B" the first counts.
        layer.Add(name, setting.substr(equals + 1), "command line");
    }
    return layer;
}

std::optional<SettingValue> Settings::Find(std::string_view name) const {
    const auto from = [](const SettingsLayer& layer, std::string_view wanted,
                         SettingOrigin origin) -> std::optional<SettingValue> {
        const auto entry = layer.Find(wanted);
        // An empty value counts as not set and the search goes on: after "--set Seat=" the
        // environment is asked next.
        if (!entry || entry->Value.empty())
            return std::nullopt;
        return SettingValue{entry->Value, origin, entry->Where};
    };
    const SettingDefinition* definition = FindSettingDefinition(name);
    // A policy that may not be overridden: a learner's shortcut or variable cannot move the lab's records.
    if (definition != nullptr && definition->PolicyWins) {
        if (auto value = from(m_machine, name, SettingOrigin::Machine))
            return value;
    }
    if (auto value = from(m_commandLine, name, SettingOrigin::CommandLine))
        return value;
    // A name missing from the table has no variable to ask, but the layers are still searched for
    // it.
    if (definition != nullptr) {
        if (auto value = EnvironmentValue(definition->Variable))
            return SettingValue{*value, SettingOrigin::Environment, std::string(definition->Variable)};
    }
    if (auto value = from(m_user, name, SettingOrigin::User))
        return value;
    // For a PolicyWins setting this repeats a search that already came up empty. Nothing found
    // leaves the default to the caller; the origin BuiltIn is not returned from here.
    return from(m_machine, name, SettingOrigin::Machine);
}

std::optional<std::string> Settings::Value(std::string_view name) const {
    auto found = Find(name);
    if (!found)
        return std::nullopt;
    return std::move(found->Value);
}

std::vector<std::string> Settings::Problems() const {
    std::vector<std::string> problems = m_commandLine.Problems();
    for (const SettingsLayer* layer : {&m_user, &m_machine})
        problems.insert(problems.end(), layer->Problems().begin(), layer->Problems().end());
    return problems;
}

} // namespace platform::system

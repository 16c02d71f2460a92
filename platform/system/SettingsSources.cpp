/*
 * Gathers the settings from a Linux process and its configuration files. User and machine files go
 * through the same reader into a layer, where the file read first keeps a setting; Process then
 * builds the one shared object from the arguments and both layers.
 */
#include "platform/system/ProcessArguments.h"
#include "platform/system/Settings.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace platform::system {

namespace {

constexpr const char* kFileName = "coursehost/coursehost.conf";

void ReadFileInto(SettingsLayer& layer, const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened, as when it does not exist, adds neither settings nor a
    // problem.
    if (!stream.is_open())
        return;
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        layer.AddProblem(file + ": cannot be read");
        return;
    }
    layer.Merge(SettingsLayer::ParseFile(text.str(), file));
}

// An XDG variable's folders: only absolute ones count, as the base directory rules say.
std::vector<std::string> AbsoluteFolders(std::string_view list) {
    std::vector<std::string> folders;
    while (!list.empty()) {
        const size_t colon = std::min(list.find(':'), list.size());
        const std::string_view folder = list.substr(0, colon);
        if (!folder.empty() && folder.front() == '/')
            folders.emplace_back(folder);
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    return folders;
}

} // namespace

std::vector<std::string> Settings::ProcessArguments() {
    std::ifstream stream("/proc/self/cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    size_t start = 0;
    while (start < line.size()) {
        // Each argument ends in a NUL: "prog\0--set\0Seat=A\0" splits into three, and the
        // program's name is dropped below. Two NULs in a row yield an empty argument, which is
        // kept.
        const size_t end = std::min(line.find('\0', start), line.size());
        arguments.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    if (!arguments.empty())
        arguments.erase(arguments.begin());
    return arguments;
}

SettingsLayer Settings::UserSettings() {
    SettingsLayer layer;
    // A relative or missing XDG_CONFIG_HOME falls back to HOME; with neither, the layer stays
    // empty.
    if (const auto config = EnvironmentValue("XDG_CONFIG_HOME"); config && config->front() == '/')
        ReadFileInto(layer, *config + "/" + kFileName);
    else if (const auto home = EnvironmentValue("HOME"))
        ReadFileInto(layer, *home + "/.config/" + kFileName);
    return layer;
}

SettingsLayer Settings::MachinePolicy() {
    SettingsLayer layer;
    ReadFileInto(layer, std::string("/etc/") + kFileName);
    for (const std::string& folder :
         AbsoluteFolders(EnvironmentValue("XDG_CONFIG_DIRS").value_or("/etc/xdg")))
        ReadFileInto(layer, folder + "/" + kFileName);
    return layer;
}

const Settings& Settings::Process() {
    // Initialised by the first caller, once even with several threads; later changes to the files
    // are not seen.
    static const Settings process({ProcessArguments(), UserSettings(), MachinePolicy()});
    return process;
}

} // namespace platform::system

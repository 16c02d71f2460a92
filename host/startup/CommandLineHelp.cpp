#include "host/startup/CommandLineHelp.h"

#include "core/Text.h"
#include "host/startup/CheckLibraryBinding.h"
#include "host/startup/RunSystemCheck.h"
#include "host/startup/modMain.h"
#include "platform/system/FileSystem.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace host {
namespace {

constexpr std::string_view kOptions =
    "Options, found anywhere on the command line and in any letter case:\n"
    "  -debug              system check in debug mode, which reports more kinds of fault\n"
    "  -skipfix            system check without repairs\n"
    "  -skipcheck          no system check\n"
    "  -server             server flag for the course-information component\n"
    "  -local              local flag for the course-information component\n"
    "  -lan                network student records\n"
    "  -version            shows the version box before the course starts\n"
    "  -DisableDirectDraw  the opening movie is played without direct drawing\n"
    "  -team               shows the comments box before the course starts\n"
    "  --help, -h          prints this text and ends without starting the course\n";

struct Setting {
    std::string_view name;
    std::string_view meaning;
};

constexpr Setting kSettings[] = {
    {"COURSEHOST_REGISTRY",
     "the registry store, a .reg file, alone (default $XDG_DATA_HOME/coursehost/registry.reg "
     "over the system-wide store)"},
    {"COURSEHOST_SYSTEM_REGISTRY",
     "the system-wide registry store, read first, never written (default /etc/coursehost/registry.reg)"},
    {"COURSEHOST_ACP", "the system code page of single-byte text (default 1252)"},
    {"COURSEHOST_RUNTIME_DIR",
     "the folder of the single-instance lock (default $XDG_RUNTIME_DIR, else /tmp)"},
    {"COURSEHOST_OPENER", "the program that opens documents (default xdg-open)"},
    {"COURSEHOST_COURSE", "the course folder (default: see below)"},
    {"COURSEHOST_STUDENTS", "the student records (default $XDG_DATA_HOME/coursehost/students)"},
    {"QT_QPA_PLATFORM", "the desktop toolkit's platform plugin (offscreen runs without a display)"},
};

std::string SettingLine(const Setting& setting) {
    std::string line = "  " + std::string(setting.name) + "\n      " + std::string(setting.meaning) + "\n";
    if (const char* value = std::getenv(std::string(setting.name).c_str());
        value != nullptr && *value != '\0')
        line += "      now: " + std::string(value) + "\n";
    return line;
}

std::string ExistingOrNot(const std::filesystem::path& path) {
    return platform::system::Utf8FromPath(path) + (platform::system::PathExists(path) ? "" : " (missing)");
}

std::string CourseLine(const platform::system::InstallLayout& layout) {
    const auto beside = layout.ProgramFolder() / "course";
    if (const char* course = std::getenv("COURSEHOST_COURSE"); course != nullptr && *course != '\0')
        return std::string(course) + " (from COURSEHOST_COURSE)";
    if (platform::system::PathExists(beside))
        return platform::system::Utf8FromPath(beside);
    return ExistingOrNot(layout.DemoCourseFolder());
}

std::string RegistryLine() {
    try {
        return platform::system::Utf8FromPath(platform::system::RegistryStore::Default().File());
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string SharedFolderLine(const platform::system::InstallLayout& layout) {
    try {
        const auto registry = platform::system::RegistryStore::Default();
        if (!registry.KeyExists(kSharedKey))
            return platform::system::Utf8FromPath(layout.ProgramFolder()) +
                   " (the program's folder: the registry names none)";
        return registry.ReadValue(kSharedKey, kSharedValue).value_or("") + " (from the registry)";
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

bool CommandLineHelp::Asked(const std::vector<std::string_view>& arguments) {
    return std::ranges::any_of(arguments, [](std::string_view argument) {
        return core::EqualsNoCase(argument, "--help") || core::EqualsNoCase(argument, "-h");
    });
}

std::string CommandLineHelp::Text(const platform::system::InstallLayout& layout) {
    std::string text =
        "usage: coursehost [option ...]\nStarts the " + std::string(kProgramTitle) + " course.\n\n";
    text += kOptions;
    text += "\nSettings read from the environment:\n";
    for (const Setting& setting : kSettings)
        text += SettingLine(setting);
    text += "\nWhere it looks:\n";
    text += "  check script   " + ExistingOrNot(CheckScriptPath(layout.ProgramFolder())) + "\n";
    text += "  check library  " +
            ExistingOrNot(layout.Find(CheckLibraryBinding::kFileName, layout.LibraryFolder())) + "\n";
    text += "  registry       " + RegistryLine() + "\n";
    text += "  shared folder  " + SharedFolderLine(layout) + "\n";
    text += "  components     the shared folder, else beside the program, else " +
            platform::system::Utf8FromPath(layout.ComponentsFolder()) + "\n";
    text += "  course         " + CourseLine(layout) + "\n";
    return text;
}

} // namespace host

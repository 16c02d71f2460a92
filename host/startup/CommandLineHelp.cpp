/*
 * Builds the texts that answer --help and --settings and tells whether either was asked for. Text
 * and SettingsText walk the same list of setting definitions and end with the same list of
 * problems; Text adds the options and the places the program uses on this machine. The small line
 * builders look things up as the text is made, so the answer shows the present state. Those that
 * ask for the registry or the learners' folder turn an exception into a line of text, so that one
 * place that cannot be read does not cost the rest of the answer.
 */
#include "host/startup/CommandLineHelp.h"

#include "core/Text.h"
#include "host/startup/CheckLibraryBinding.h"
#include "host/startup/RunSystemCheck.h"
#include "host/startup/modMain.h"
#include "platform/system/FileSystem.h"
#include "platform/system/KnownFolders.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <exception>

namespace host {
namespace {

using platform::system::Utf8FromPath;

#if defined(_WIN32)
// Both branches define the same names, so the code below needs no system test of its own. A
// constant added to one must be added to the other.
constexpr std::string_view kUsage = "usage: coursehost [option ...] [/set Name=value ...]\n";
// Asked compares against these words, while kHelpOptions is plain text: a new word has to be put
// in both.
constexpr std::string_view kAskWords[] = {"--help", "-h", "/?", "/help"};
constexpr std::string_view kSettingsWords[] = {"--settings", "/settings"};
constexpr std::string_view kHelpOptions =
    "  --help, -h, /?      shows this text and ends without starting the course\n"
    "  --settings, /settings\n"
    "                      shows every setting, its value and where it came from, and ends\n"
    "  --set Name=value, /set Name=value\n"
    "                      a setting for this start only\n";
// Plain prose, not derived from Settings: a change to the lookup order or to the places has to be
// written here too, in both branches.
constexpr std::string_view kWhereSettingsLive =
    "Each setting is looked up in this order, the first that has it wins: the command line (--set), the\n"
    "environment variable, the user's settings (HKEY_CURRENT_USER\\Software\\Orvane\\Zarvent), the "
    "machine's\n"
    "policy (HKEY_LOCAL_MACHINE\\Software\\Policies\\Orvane\\Zarvent, of both registry views), the built-in\n"
    "default. Registry values are REG_SZ or REG_DWORD named as the setting. The machine's policy for\n"
    "LanStudentsFolder wins over all the others.\n";
#else
constexpr std::string_view kUsage = "usage: coursehost [option ...] [--set Name=value ...]\n";
constexpr std::string_view kAskWords[] = {"--help", "-h"};
constexpr std::string_view kSettingsWords[] = {"--settings"};
constexpr std::string_view kHelpOptions =
    "  --help, -h          prints this text and ends without starting the course\n"
    "  --settings          prints every setting, its value and where it came from, and ends\n"
    "  --set Name=value    a setting for this start only\n";
constexpr std::string_view kWhereSettingsLive =
    "Each setting is looked up in this order, the first that has it wins: the command line (--set), the\n"
    "environment variable, the user's settings ($XDG_CONFIG_HOME/coursehost/coursehost.conf, else\n"
    "~/.config/coursehost/coursehost.conf), the machine's policy (/etc/coursehost/coursehost.conf, then\n"
    "coursehost/coursehost.conf in each of $XDG_CONFIG_DIRS, else /etc/xdg), the built-in default. The "
    "files\n"
    "hold one Name=value a line; # starts a comment. The machine's policy for LanStudentsFolder wins over "
    "all\n"
    "the others. QT_QPA_PLATFORM chooses the desktop toolkit's platform plugin (offscreen runs without a\n"
    "display).\n";
#endif

// Shared by both systems and only put into the text; nothing in these functions acts on the
// options.
constexpr std::string_view kOptions =
    "Options, found anywhere on the command line and in any letter case:\n"
    "  -debug              system check in debug mode, which reports more kinds of fault\n"
    "  -skipfix            system check without repairs\n"
    "  -skipcheck          no system check\n"
    "  -server             the course information from the ServerCourse folder\n"
    "  -local              the course information from the seat's own CourseFolder\n"
    "  -lan                the learners' records in the LanStudentsFolder every seat of a lab shares\n"
    "  -version            shows the version box before the course starts\n"
    "  -DisableDirectDraw  the opening movie is played without direct drawing\n"
    "  -team               shows the comments box before the course starts\n";

// An argument must equal a word as a whole, apart from letter case: "--HELP" matches "--help",
// "--helpme" does not. An empty argument list gives false.
bool HasWord(const std::vector<std::string_view>& arguments, std::span<const std::string_view> words) {
    return std::ranges::any_of(arguments, [&](std::string_view argument) {
        return std::ranges::any_of(words,
                                   [&](std::string_view word) { return core::EqualsNoCase(argument, word); });
    });
}

std::string ExistingOrNot(const std::filesystem::path& path) {
    return Utf8FromPath(path) + (platform::system::PathExists(path) ? "" : " (missing)");
}

std::string StudentsFolderLine() {
    // On an exception its message stands in the folder's place, so the callers still get a line to
    // print.
    try {
        return Utf8FromPath(platform::system::KnownFolders::Students());
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Tries the CourseFolder setting, then a "course" folder beside the program, then the demo course.
// Only the demo course can be marked missing: a set folder is shown with its origin and not
// tested, and the one beside the program has just been found.
std::string CourseLine(const platform::system::InstallLayout& layout,
                       const platform::system::Settings& settings) {
    const auto beside = layout.ProgramFolder() / "course";
    if (const auto course = settings.Find("CourseFolder"))
        return course->Value + " (" + std::string(platform::system::OriginName(course->Origin)) + ": " +
               course->Where + ")";
    if (platform::system::PathExists(beside))
        return Utf8FromPath(beside);
    return ExistingOrNot(layout.DemoCourseFolder());
}

std::string RegistryLine() {
    try {
        const auto file = platform::system::RegistryStore::Default().File();
        // An empty path means that the store is not kept in a file but is the system's own
        // registry.
        return file.empty() ? "the system's registry" : Utf8FromPath(file);
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string SharedFolderLine(const platform::system::InstallLayout& layout) {
    try {
        const auto registry = platform::system::RegistryStore::Default();
        // Asked before the value is read, so that an absent key gives the program's folder with
        // the reason and not an empty entry.
        if (!registry.KeyExists(kSharedKey))
            return Utf8FromPath(layout.ProgramFolder()) + " (the program's folder: the registry names none)";
        return registry.ReadValue(kSharedKey, kSharedValue).value_or("") + " (from the registry)";
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string SettingLine(const platform::system::SettingDefinition& definition,
                        const platform::system::Settings& settings) {
    std::string line = "  " + std::string(definition.Name) + " (" + std::string(definition.Variable) +
                       ")\n      " + std::string(definition.Meaning) +
                       "; built-in: " + std::string(definition.BuiltIn) + "\n";
    // Find gives nothing for a setting that has only its default, so the "now" line is left out
    // and the built-in value above it stands.
    if (const auto value = settings.Find(definition.Name))
        line += "      now: " + value->Value + " (" +
                std::string(platform::system::OriginName(value->Origin)) + ": " + value->Where + ")\n";
    return line;
}

std::string ProblemLines(const platform::system::Settings& settings) {
    std::string text;
    for (const std::string& problem : settings.Problems())
        text += "  " + problem + "\n";
    // The heading appears only with at least one problem; otherwise the result is empty, so both
    // callers append it without a test.
    return text.empty() ? text : "\nWhat could not be read of the settings:\n" + text;
}

} // namespace

bool CommandLineHelp::Asked(const std::vector<std::string_view>& arguments) {
    return HasWord(arguments, kAskWords);
}

bool CommandLineHelp::SettingsAsked(const std::vector<std::string_view>& arguments) {
    return HasWord(arguments, kSettingsWords);
}

std::string CommandLineHelp::Text(const platform::system::InstallLayout& layout,
                                  const platform::system::Settings& settings) {
    std::string text = std::string(kUsage) + "Starts the " + std::string(kProgramTitle) + " course.\n\n";
    text += kOptions;
    text += kHelpOptions;
    text += "\nSettings (Name, then its environment variable):\n";
    for (const auto& definition : platform::system::SettingDefinitions())
        text += SettingLine(definition, settings);
    text += "\n";
    text += kWhereSettingsLive;
    text += "\nWhere it looks:\n";
    text += "  check script   " + ExistingOrNot(CheckScriptPath(layout.ProgramFolder())) + "\n";
    // The file name comes from CheckLibraryBinding, so the help looks for the .dll or the .so that
    // the binding's own constant names.
    text += "  check library  " +
            ExistingOrNot(layout.Find(CheckLibraryBinding::kFileName, layout.LibraryFolder())) + "\n";
    text += "  registry       " + RegistryLine() + "\n";
    text += "  shared folder  " + SharedFolderLine(layout) + "\n";
    text += "  components     the shared folder, else beside the program, else " +
            Utf8FromPath(layout.ComponentsFolder()) + "\n";
    text += "  course         " + CourseLine(layout, settings) + "\n";
    text += "  records        " + StudentsFolderLine() + " (the learners' own folders, unless set)\n";
    return text + ProblemLines(settings);
}

std::string CommandLineHelp::SettingsText(const platform::system::InstallLayout& layout,
                                          const platform::system::Settings& settings) {
    std::string text;
    for (const auto& definition : platform::system::SettingDefinitions()) {
        text += std::string(definition.Name) + " = ";
        if (const auto value = settings.Find(definition.Name)) {
            text += value->Value + "\n    from " + std::string(platform::system::OriginName(value->Origin)) +
                    ": " + value->Where + "\n";
            continue;
        }
        // These three folders have defaults that depend on the machine, so they are worked out
        // here and not taken from BuiltIn. LanStudentsFolder follows StudentsFolder: with only
        // StudentsFolder set, to "/data/records", both show that path, but LanStudentsFolder is
        // still marked as built-in. value_or evaluates StudentsFolderLine even when the setting
        // has a value; the catch in there keeps a failure from ending this text.
        if (definition.Name == "StudentsFolder")
            text += StudentsFolderLine();
        else if (definition.Name == "LanStudentsFolder")
            text += settings.Value("StudentsFolder").value_or(StudentsFolderLine());
        else if (definition.Name == "CourseFolder")
            text += CourseLine(layout, settings);
        else
            text += definition.BuiltIn;
        text += "\n    from built-in\n";
    }
    return text + ProblemLines(settings);
}

} // namespace host

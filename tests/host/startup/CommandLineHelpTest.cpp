/*
 * Checks when the command line asks for help and what the help text then says. The text is
 * searched for the lines that matter and not compared whole, so its other wording can change
 * freely. It is built from an install layout and the environment at the moment of the call, which
 * is why the last test prepares a temporary tree and variables first.
 */
#include "host/startup/CommandLineHelp.h"

#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(CommandLineHelpTest, IsAskedByAWholeHelpArgumentOnly) {
    // Help may stand anywhere in the list and in any case, as "-lan --HELP" shows, but must be a
    // whole argument: "-help" and "-hello" do not count, nor does an empty list.
    const struct {
        std::vector<std::string_view> arguments;
        bool asked;
    } cases[] = {
        {{"--help"}, true},     {{"-h"}, true},         {{"-lan", "--HELP"}, true},
        {{"-H"}, true},         {{"--version"}, false}, {{"-help"}, false},
        {{"--helpful"}, false}, {{"-hello"}, false},    {{}, false},
    };
    for (const auto& testCase : cases) {
        std::string shown;
        for (const auto argument : testCase.arguments)
            shown += std::string(argument) + " ";
        EXPECT_EQ(CommandLineHelp::Asked(testCase.arguments), testCase.asked) << shown;
    }
}

TEST(CommandLineHelpTest, NamesEveryOptionAndSettingWithItsVariable) {
    // The folder does not exist, so the text has to be built without an installed tree.
    const std::string text = CommandLineHelp::Text(platform::system::InstallLayout("/nowhere/bin"));
    for (const char* word : {"-debug", "-skipfix", "-skipcheck", "-server", "-local", "-lan", "-version",
                             "-DisableDirectDraw", "-team", "--help", "--settings", "--set Name=value"}) {
        // The word alone at the start of its line, not a longer word holding it.
        const auto at = text.find(std::string("\n  ") + word);
        ASSERT_NE(at, std::string::npos) << word;
        // The match begins at the line break, so 3 skips that and the two spaces: for "-lan" the
        // character read is at + 7. As the search stops at the first hit, a longer option with the
        // same beginning must not be listed before the short one.
        const char after = text[at + 3 + std::string_view(word).size()];
        EXPECT_TRUE(after == ' ' || after == '\n' || after == ',') << word;
    }
    for (const char* setting :
         {"StudentsFolder (COURSEHOST_STUDENTS)", "LanStudentsFolder (COURSEHOST_LAN_STUDENTS)",
          "Seat (COURSEHOST_SEAT)", "ServerCourse (COURSEHOST_SERVER_COURSE)",
          "CourseFolder (COURSEHOST_COURSE)", "CodePage (COURSEHOST_ACP)",
          "RegistryFile (COURSEHOST_REGISTRY)", "SystemRegistryFile (COURSEHOST_SYSTEM_REGISTRY)",
          "RuntimeFolder (COURSEHOST_RUNTIME_DIR)", "DocumentOpener (COURSEHOST_OPENER)",
          "Today (COURSEHOST_TODAY)", "MicrophoneFile (COURSEHOST_MICROPHONE_FILE)"})
        EXPECT_NE(text.find(std::string("\n  ") + setting + "\n"), std::string::npos) << setting;
    EXPECT_NE(text.find("/etc/coursehost/coursehost.conf"), std::string::npos);
}

// The places are those of this machine: an installed tree, or what the settings name.
TEST(CommandLineHelpTest, ShowsThePlacesOfAnInstalledTreeAndTheSettingsInForce) {
    TemporaryFolder prefix;
    const platform::system::InstallLayout layout(prefix / "bin");
    // Write takes a path below the temporary folder, so the prefix is cut off the full path. Only
    // this script is created; the library is left out on purpose to get its "(missing)" mark.
    const auto script =
        prefix.Write((layout.PrivateFolder() / "ZVsys.chk").lexically_relative(prefix.Path()).string(), "");
    std::filesystem::create_directories(layout.DemoCourseFolder());
    // Without a value the demo course is used; one set in the shell that runs the tests would win
    // over it.
    EnvironmentVariable noCourse("COURSEHOST_COURSE", std::nullopt);
    EnvironmentVariable registry("COURSEHOST_REGISTRY", "/srv/zarvent/registry.reg");

    std::string text = CommandLineHelp::Text(layout);
    // The line break right after the path proves that no mark follows a file that exists.
    EXPECT_NE(text.find("check script   " + script.string() + "\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("check library  " + (layout.ProgramFolder() / "libOVChkSys.so").string() + " (missing)"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("course         " + layout.DemoCourseFolder().string() + "\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("now: /srv/zarvent/registry.reg (environment: COURSEHOST_REGISTRY)"),
              std::string::npos)
        << text;

    // The text is built again because the earlier string keeps the old course. Locals are
    // destroyed in reverse order, so this setting is undone before noCourse.
    EnvironmentVariable course("COURSEHOST_COURSE", "/srv/zarvent/course");
    text = CommandLineHelp::Text(layout);
    EXPECT_NE(text.find("course         /srv/zarvent/course (environment: COURSEHOST_COURSE)"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace host
